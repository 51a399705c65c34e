#pragma once

#include "foundation/QelSingleton.h"

#include <array>
#include <string>
#include <vector>

namespace zorbel {

/// One level's treasure box.
struct QelMapAchievement {
    int Level = 0;
    std::string LockedAnim, OpeningAnim, UnlockedAnim;
    /// The box pays one of these amounts of coins.
    std::array<int, 3> RewardGems{};
};

/// Knows which levels of the map carry a treasure box.
class QelMapAchievementManager : public QelSingleton<QelMapAchievementManager> {
public:
    static constexpr const char* FILE_NAME = "MapData/config_achievement_boxes";

    /// The rows of a table. Its first line is a header; a line that is no row is logged and skipped.
    static std::vector<QelMapAchievement> Parse(std::string_view table);

    /// Null for a level without a box.
    const QelMapAchievement* GetAchievement(int level) const;
    bool IsAchievementLevel(int level) const;

    void Init() override;

private:
    std::vector<QelMapAchievement> achievements;
};

} // namespace zorbel
