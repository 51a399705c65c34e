#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zorbel {

ENUM(LeaderboardTimeSpan, AllTime, Week, Today);
ENUM(LeaderboardCollection, Public, Friends);

/// A player's entry on a leaderboard.
struct LeaderboardScore {
    std::int64_t value = 0;
    int rank = 0;
};

/// The game's one door to the game services: connection, player, achievements and leaderboards.
// TODO(accounts): the client. Until then it is never connected.
class QelGameServiceManager : public QelSingleton<QelGameServiceManager> {
public:
    using ScoreCallback = std::function<void(const std::optional<LeaderboardScore>&)>;

    static inline Event<> OnPlayerConnected;

    bool IsConnected() const { return false; }
    std::string PlayerId() const { return {}; }
    std::string PlayerName() const { return {}; }

    /// In per cent.
    float GetAchievementProgress(const std::string& /*id*/) const { return 0; }
    void UnlockAchievement(const std::string& /*id*/, const Action& /*callbackOnSuccess*/ = {}) {}

    void SubmitScore(const std::string& /*id*/, std::int64_t /*score*/, std::uint64_t /*context*/ = 0) {}
    void GetCurrentPlayerScore(const std::string& /*id*/, LeaderboardTimeSpan /*span*/,
                               LeaderboardCollection /*collection*/, const ScoreCallback& callback) {
        if (callback)
            callback(std::nullopt);
    }
};

} // namespace zorbel
