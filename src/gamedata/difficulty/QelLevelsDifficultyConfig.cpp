/*
 * Looks up the ball range of a difficulty and scales it by a level's average.
 */
#include "gamedata/difficulty/QelLevelsDifficultyConfig.h"

#include "foundation/QelLog.h"

namespace zorbel {

Interval DifficultyStyle::GetRange(float avgWinBalls) const {
    // Easy with an average of 100 has scale 2.3, so 5 to 9 becomes 11.5 to 20.7. The 1 keeps the
    // plain range at average 0.
    const float scale = multiplier * avgWinBalls + 1;
    return {scale * static_cast<float>(minBalls), scale * static_cast<float>(maxBalls)};
}

const DifficultyStyle* QelLevelsDifficultyConfig::GetStyle(DifficultyCategory category) {
    for (const DifficultyStyle& style : difficultyConfig)
        if (style.category == category)
            return &style;
    // Callers have to test for null before using the style.
    QelLog::Error("Cannot find category: [{}]", EnumName(category));
    return nullptr;
}

} // namespace zorbel
