#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

/// One achievement or leaderboard: the game's own name for it and the platforms' ids.
struct GameServicesId {
    std::string genericId;
    std::string androidId;
    std::string iOSId;
    FIELDS(genericId, androidId, iOSId)
};

/// The table of the platforms' ids of the achievements and leaderboards, "QelGameServicesIds" among the settings.
class QelGameServicesIdWrapper {
public:
    static constexpr const char* SettingsPath = "config";
    static constexpr const char* SettingsAssetName = "QelGameServicesIds";
    static constexpr const char* SettingsAssetExtension = ".yaml";

    std::vector<GameServicesId> LeaderboardIds;
    std::vector<GameServicesId> AchievementIds;
    FIELDS(LeaderboardIds, AchievementIds)

    /// Loaded on first use; an empty table where there is none.
    static const QelGameServicesIdWrapper& Instance();
    /// The platform's id; empty for an id the table does not know.
    static std::string GetLeaderboardId(const std::string& id);
    static std::string GetAchievementId(const std::string& id);
};

} // namespace zorbel
