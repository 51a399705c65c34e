#pragma once

#include "accounts/gameservices/IGameServiceClient.h"
#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"
#include "platform/services/GameServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

ENUM(LeaderboardTimeSpan, Daily, Weekly, AllTime);
ENUM(LeaderboardCollection, Public, Social);

/// A player's entry on a leaderboard.
struct LeaderboardScore {
    std::int64_t value = 0;
    int rank = 0;
};

/// How a request for the friends list went.
struct FriendsResult {
    bool success = true;
    std::string error;
};

/// The game's one door to the game services: connection, player, achievements and leaderboards. It speaks the game's
/// own ids of achievements and leaderboards and turns them into the platform's through the id table.
class QelGameServiceManager : public QelSingleton<QelGameServiceManager> {
public:
    using ScoreCallback = std::function<void(const std::optional<LeaderboardScore>&)>;
    using Achievement = GameServices::Achievement;

    static inline Event<> OnPlayerConnected;
    static inline Event<> OnPlayerDisconnected;
    static inline Event<const FriendsResult&> ActionFriendsListLoaded;

    std::vector<Achievement> achievementList;
    std::vector<std::string> friendsList;

    IGameServiceClient& Client();

    bool IsConnected() { return Client().IsConnected(); }
    std::string PlayerId() { return Client().PlayerId(); }
    std::string PlayerName() { return Client().PlayerName(); }
    std::string PlayerAlias() { return Client().PlayerAlias(); }
    std::string PlayerEmail() { return Client().PlayerEmail(); }
    std::string PlayerIdToken() { return Client().PlayerIdToken(); }
    bool IsSilentLogin() { return Client().IsSilentLogin(); }
    const std::vector<std::string>& FriendsList() const { return friendsList; }

    void Connect() { Client().Connect(); }
    void SignOut() { Client().SignOut({}); }
    void GetAvatar(IGameServiceClient::AvatarCallback callback) { Client().GetAvatar(std::move(callback)); }
    void OnPlayerConnect() { OnPlayerConnected.Raise(); }
    void OnPlayerDisconnect() { OnPlayerDisconnected.Raise(); }
    void LoadFriends();
    /// Takes the list when one is given, and announces the list either way.
    void FriendsLoadedFromCache(const std::optional<std::vector<std::string>>& list);
    bool IsPlayerAssigned(const std::string& playerId) { return playerId == PlayerId(); }

    void LoadAllAchievement();
    /// Null when the loaded list does not hold it.
    const Achievement* GetAchievementById(const std::string& id) const;
    /// In per cent; exactly 100 is done.
    float GetAchievementProgress(const std::string& id) const;
    void UnlockAchievement(const std::string& id, const Action& callbackOnSuccess = {});
    void RevealAchievement(const std::string& id);
    void ShowAchievementsUI();
    void ShowLeaderBoardsUI();
    void ShowLeaderBoardUI(const std::string& id);
    void GetCurrentPlayerScore(const std::string& id, LeaderboardTimeSpan span = LeaderboardTimeSpan::AllTime,
                               LeaderboardCollection collection = LeaderboardCollection::Public,
                               const ScoreCallback& callback = {});
    void SubmitScore(const std::string& id, std::int64_t score, std::uint64_t context = 0);

private:
    std::unique_ptr<IGameServiceClient> gameServiceClient;
};

} // namespace zorbel
