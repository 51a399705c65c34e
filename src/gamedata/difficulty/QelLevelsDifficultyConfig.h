#pragma once

#include "foundation/time/Interval.h"
#include "platform/core/Enum.h"

#include <array>

namespace zorbel {

ENUM(DifficultyCategory, VeryEasy, Easy, Medium, Hard, VeryHard);

/// The balls that a level of one difficulty gets on top of its average.
struct DifficultyStyle {
    DifficultyCategory category = DifficultyCategory::Medium;
    int minBalls = 0;
    int maxBalls = 0;
    float multiplier = 0;

    /// The range, widened for longer levels.
    Interval GetRange(float avgWinBalls) const;
};

/// The ball ranges by difficulty, for working out a level's row. The running game reads only the finished table.
class QelLevelsDifficultyConfig {
public:
    static constexpr auto difficultyConfig = std::to_array<DifficultyStyle>({
        {DifficultyCategory::VeryEasy, 8, 16, 0.01f},
        {DifficultyCategory::Easy, 5, 9, 0.013f},
        {DifficultyCategory::Medium, 0, 4, 0.015f},
        {DifficultyCategory::Hard, -4, 0, 0.013f},
        {DifficultyCategory::VeryHard, -10, -4, 0.01f},
    });

    /// Null, with an error logged, for a number that is no category.
    static const DifficultyStyle* GetStyle(DifficultyCategory category);
};

/// A level at which the player is asked to pay, and after how many tries.
struct PayWallConfig {
    int Level = 0;
    int Trial = 0;
    FIELDS(Level, Trial)
};

} // namespace zorbel
