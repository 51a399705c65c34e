/*
 * Runs one tourney day at a time: it holds the event record, ranks the player among the rivals,
 * and decides when a finished day gives way to a new one. A map scene load drives it through
 * OnMapLoaded, which closes an ended day, starts another or moves the rivals on. The record lives
 * in TourneyEventData, is read back in Init and written by Save. The best rank and the unlocked
 * flag are stored apart, under their own keys.
 */
#include "village/tourney/NewTourneyManager.h"

#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/QelTesterTool.h"

namespace zorbel {

COMPONENT(NewTourneyManager);

using namespace NewTourney;

namespace {

bool IsPrizeRank(int rank) {
    return rank >= 1 && rank <= 3;
}

} // namespace

bool NewTourneyManager::IsTourneyEnable() const {
    return QelFireConfig::ENABLE_TOURNEY_NEW();
}

// The day's window is built from this clock, so comparisons with it must use the same one. With
// the tester's debug on that is Clock, otherwise UnbiasedTime in UTC.
DateTime NewTourneyManager::Now() const {
    if (QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester())
        return Clock::Now();
    return UnbiasedTime::UtcNow();
}

bool NewTourneyManager::IsEventLive() const {
    return TourneyEventData && TourneyEventData->IsLive(Now());
}

int NewTourneyManager::BestRank() const {
    return Prefs::GetInt(PP_BEST_RANK, -1);
}

void NewTourneyManager::SetBestRank(int rank) {
    Prefs::SetInt(PP_BEST_RANK, rank);
}

// Does not ask whether the day is over: an uncollected third place passes on a live day too. A
// caller that needs a finished day must test IsEventLive as well, as OnMapLoaded does.
bool NewTourneyManager::HasPendingReward() const {
    return TourneyEventData && IsPrizeRank(TourneyEventData->CurrentRank) && !TourneyEventData->IsRewardCollected;
}

bool NewTourneyManager::IsValidToShowTourneyUI() const {
    return IsTourneyEnable() && TourneyEventData && (IsEventLive() || HasPendingReward());
}

bool NewTourneyManager::IsRewardAvailable() const {
    return HasPendingReward();
}

void NewTourneyManager::RewardCollected() {
    CanShowRewardPopup = false;
    if (TourneyEventData)
        TourneyEventData->IsRewardCollected = true;
    Save();
}

bool NewTourneyManager::GetIsTourneyUnlocked() const {
    return Prefs::GetBool(PP_IS_TOURNEY_UNLOCKED, false);
}

void NewTourneyManager::SetIsTourneyUnlocked() {
    Prefs::SetBool(PP_IS_TOURNEY_UNLOCKED, true);
}

// Not a plain getter: it also stores the rank found in CurrentRank and lowers the best rank. With
// best 5 and current 3 it stores 3; a later 7 leaves that alone, and -1 means no rank yet.
std::vector<PlayerData> NewTourneyManager::GetLeaderboard() {
    if (!TourneyEventData)
        return {};
    std::vector<PlayerData> standings = TourneyEventData->Standings();
    const auto mine = std::ranges::find(standings, PlayerType::Myself, &PlayerData::playerType);
    TourneyEventData->CurrentRank = 1 + static_cast<int>(mine - standings.begin());
    if (BestRank() == -1 || BestRank() > TourneyEventData->CurrentRank)
        SetBestRank(TourneyEventData->CurrentRank);
    return standings;
}

void NewTourneyManager::AddMyStars(int level, int stars, bool test) {
    if (!IsEventLive())
        return;
    // The level is the key, so a replay cannot count twice: 2 stars and then 3 on one level leave
    // 3, not 5.
    TourneyEventData->MyStars.AddScore(std::to_string(level), stars);
    TourneyEventData->MyData.TotalStars = TourneyEventData->MyStars.GetStars();
    if (!test)
        GlobalData::PreviousLevelStarPosted = true;
}

void NewTourneyManager::UpdateStarsOfOtherPlayers() {
    if (!TourneyEventData)
        return;
    const DateTime now = Now();
    for (auto& bot : TourneyEventData->PlayerDataList)
        bot.PlayUntil(now, TourneyEventData->EventEndTime);
}

bool NewTourneyManager::CanStartNewEvent() const {
    if (UnlockManager::MaxLevelUnlocked() < NewTourneyConstant::UNLOCK_LEVEL)
        return false;
    if (!TourneyEventData)
        return true;
    if (IsEventLive())
        return false;
    return !IsPrizeRank(TourneyEventData->CurrentRank) || TourneyEventData->IsRewardCollected;
}

void NewTourneyManager::StartNewEvent() {
    TourneyEventData = NewTourneyData();
    SetBestRank(-1);
    TourneyEventData->Initialize(Now());
    // Lets the rivals catch up with the hour at which the player joins.
    UpdateStarsOfOtherPlayers();
    // Comes before Save so that the new notification ids are stored with the record.
    ScheduleNotifications();
    Save();
}

void NewTourneyManager::ScheduleNotifications() {
    if (!IsTourneyEnable() || !IsEventLive())
        return;
    auto& data = *TourneyEventData;
    // True only when the service exists, so the scheduling calls below may use the reference.
    // Cancelling does not depend on the setting.
    const bool allowed = QelSetting::HasInstance() && LocalNotifications::HasInstance() &&
                         QelSetting::Instance()->userSetting.notificationOn;
    const auto notifications =
        LocalNotifications::HasInstance() ? LocalNotifications::Instance() : Ref<LocalNotifications>();
    if (data.TourneyStartNotificationId != 0 && notifications)
        notifications->CancelLocalNotification(data.TourneyStartNotificationId);
    const DateTime now = Now();
    if (allowed)
        data.TourneyStartNotificationId = notifications->ScheduleTourneyStart((data.EventEndTime - now).WholeSeconds());
    if (data.TourneyEndWarningNotificationId != 0 && notifications)
        notifications->CancelLocalNotification(data.TourneyEndWarningNotificationId);
    // The day ends at 23:59:59, so the warning is due at 09:59:59. At 08:00:00 that leaves 7199
    // seconds; at noon the value is negative and nothing is scheduled.
    const int warning = (data.EventEndTime.AddHours(-END_WARNING_HOURS) - now).WholeSeconds();
    if (warning > 0 && allowed)
        data.TourneyEndWarningNotificationId = notifications->ScheduleTourneyEndWarning(warning);
}

void NewTourneyManager::OnMapLoaded() {
    if (TourneyEventData && !IsEventLive()) {
        // The rivals finish their day first, then the rank is taken. A record read back has rank
        // 0, with which CanStartNewEvent would replace it and lose an uncollected prize.
        UpdateStarsOfOtherPlayers();
        GetLeaderboard();
        if (HasPendingReward()) {
            CanShowRewardPopup = true;
            return;
        }
    }
    if (CanStartNewEvent()) {
        StartNewEvent();
    } else if (IsEventLive()) {
        GetLeaderboard();
        UpdateStarsOfOtherPlayers();
    }
}

void NewTourneyManager::OnSceneLoaded(Ref<Scene> scene, LoadMode mode) {
    if (mode != LoadMode::Additive && scene->index == Constants::Levels::MAP)
        OnMapLoaded();
}

void NewTourneyManager::Init() {
    QelSingleton::Init();
    TourneyEventData =
        QelJsonConvert::DeserializeObscuredPrefs<std::optional<NewTourneyData>>(PP_PLAYER_PROGRESS, std::nullopt);
    // The rank is worked out afresh from the stars, and a record read back has none until then.
    if (TourneyEventData)
        TourneyEventData->CurrentRank = 0;
    Scenes::loaded.AddOnce(this, &NewTourneyManager::OnSceneLoaded);
}

void NewTourneyManager::Save() {
    if (TourneyEventData)
        QelJsonConvert::SerializePlayerPrefs(PP_PLAYER_PROGRESS, *TourneyEventData);
}

} // namespace zorbel
