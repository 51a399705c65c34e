/*
 * Passes the game's requests on to two places: connection and player go to the platform client,
 * achievements and scores straight to GameServices. The game's ids are translated by
 * QelGameServicesIdWrapper on the way. achievementList is a local copy that LoadAllAchievement
 * fills later, when the service answers, and both progress and unlocking are judged by it. Until
 * it is loaded, achievements count as not found.
 */
#include "accounts/gameservices/QelGameServiceManager.h"

#include "accounts/gameservices/GameServiceClientAndroid.h"
#include "accounts/gameservices/QelGameServicesIdWrapper.h"
#include "foundation/QelLog.h"

#include <algorithm>

namespace zorbel {

COMPONENT(QelGameServiceManager);

// The client is made on first use and owned by this manager, so the reference must not outlive it.
IGameServiceClient& QelGameServiceManager::Client() {
    if (!gameServiceClient)
        gameServiceClient = std::make_unique<GameServiceClientAndroid>();
    return *gameServiceClient;
}

void QelGameServiceManager::LoadFriends() {
    QelLog::Warn("No Loading friend function available");
}

void QelGameServiceManager::FriendsLoadedFromCache(const std::optional<std::vector<std::string>>& list) {
    if (list)
        friendsList = *list;
    // A default FriendsResult means success, so listeners cannot tell a cached list from a loaded
    // one.
    ActionFriendsListLoaded.Raise(FriendsResult{});
}

void QelGameServiceManager::LoadAllAchievement() {
    GameServices::Get().LoadAchievements([self = Ref(this)](const auto& loaded) {
        // A failed load leaves the earlier list as it was.
        if (self && loaded)
            self->achievementList = *loaded;
    });
}

// The pointer leads into achievementList and is good only until the list is next replaced, so it
// must not be kept across a load.
const QelGameServiceManager::Achievement* QelGameServiceManager::GetAchievementById(const std::string& id) const {
    const std::string platformId = QelGameServicesIdWrapper::GetAchievementId(id);
    const auto found = std::ranges::find(achievementList, platformId, &Achievement::id);
    return found == achievementList.end() ? nullptr : &*found;
}

float QelGameServiceManager::GetAchievementProgress(const std::string& id) const {
    const Achievement* achievement = GetAchievementById(id);
    if (!achievement)
        return 0;
    // Steps give a share: 3 of 4 is 75. A total of 0 gives 0 instead of a division by zero.
    // Achievements without steps are either 0 or 100.
    if (achievement->incremental)
        return achievement->totalSteps > 0
                   ? static_cast<float>(achievement->currentSteps) / static_cast<float>(achievement->totalSteps) * 100
                   : 0;
    return achievement->state == GameServices::AchievementState::UNLOCKED ? 100 : 0;
}

void QelGameServiceManager::UnlockAchievement(const std::string& id, const Action& callbackOnSuccess) {
    if (!IsConnected())
        return;
    const Achievement* achievement = GetAchievementById(id);
    // When the list does not hold the achievement, this call only asks for the list. Nothing is
    // unlocked and the callback does not run; a later call can succeed once the list is there.
    if (!achievement) {
        LoadAllAchievement();
        return;
    }
    if (achievement->state == GameServices::AchievementState::UNLOCKED)
        return;
    // Copied because the answer may come after the list has been replaced, when the pointer would
    // no longer be valid.
    const std::string platformId = achievement->id;
    GameServices::Get().UnlockAchievement(
        platformId, [self = Ref(this), id, platformId, callbackOnSuccess](bool succeeded) {
            if (!self)
                return;
            if (succeeded) {
                // The list is the record of what is done, so that the next report moves on to the next achievement.
                const auto entry = std::ranges::find(self->achievementList, platformId, &Achievement::id);
                // The list may have changed since the request, so the entry is looked up afresh
                // and may be gone.
                if (entry != self->achievementList.end())
                    entry->state = GameServices::AchievementState::UNLOCKED;
                if (callbackOnSuccess)
                    callbackOnSuccess();
            }
            // Runs after a failed unlock as well.
            self->RevealAchievement(id);
        });
}

void QelGameServiceManager::RevealAchievement(const std::string& id) {
    GameServices::Get().RevealAchievement(QelGameServicesIdWrapper::GetAchievementId(id), {});
}

void QelGameServiceManager::ShowAchievementsUI() {
    GameServices::Get().ShowAchievements({});
}

void QelGameServiceManager::ShowLeaderBoardsUI() {
    GameServices::Get().ShowAllLeaderboards({});
}

void QelGameServiceManager::ShowLeaderBoardUI(const std::string& id) {
    GameServices::Get().ShowLeaderboard(QelGameServicesIdWrapper::GetLeaderboardId(id), {});
}

void QelGameServiceManager::GetCurrentPlayerScore(const std::string& id, LeaderboardTimeSpan, LeaderboardCollection,
                                                  const ScoreCallback& callback) {
    GameServices::Get().LoadPlayerScore(QelGameServicesIdWrapper::GetLeaderboardId(id), [callback](const auto& score) {
        if (!callback)
            return;
        // The callback runs with or without a score; no score arrives as nullopt, not as zero.
        callback(score ? std::optional(LeaderboardScore{score->value, score->rank}) : std::nullopt);
    });
}

void QelGameServiceManager::SubmitScore(const std::string& id, std::int64_t score, std::uint64_t context) {
    GameServices::Get().SubmitScore(QelGameServicesIdWrapper::GetLeaderboardId(id), score, context, {});
}

} // namespace zorbel
