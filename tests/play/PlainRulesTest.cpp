/*
 * Checks two rules of play by value, without a scene: the angles that AimRules computes from
 * points, and the balls that LastPlayedLevelData adds for repeated plays.
 */
#include "play/AimRules.h"
#include "play/LastPlayedLevelData.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(AimRules, KeepsTheAimWithinTheFan) {
    const Vec2 cannon{0, -2.2f};
    // Level with the cannon, the angle stops at 142 on the left and 32 on the right.
    EXPECT_FLOAT_EQ(AimRules::GetAngle(cannon, {-2, -2.2f}), 142);
    EXPECT_FLOAT_EQ(AimRules::GetAngle(cannon, {2, -2.2f}), 32);
    EXPECT_FLOAT_EQ(AimRules::GetAngle(cannon, {1, -1.2f}), 45);
}

TEST(AimRules, SignsATurnByItsDirection) {
    EXPECT_FLOAT_EQ(AimRules::GetSignedAngle({1, 0}, {0, 3}), 90);
    EXPECT_FLOAT_EQ(AimRules::GetSignedAngle({0, 1}, {1, 0}), -90);
    EXPECT_FLOAT_EQ(AimRules::GetSignedAngle({0, 1}, {0, 1}), 0);
    EXPECT_FLOAT_EQ(AimRules::GetSignedAngle({0, 0}, {0, 1}), 0);
}

TEST(StuckPlayer, GetsExtraBallsFromTheThirdPlayAfterMoreThanADay) {
    const DateTime first(2026, 3, 3);
    const struct {
        // The limit is strict: 24 hours give nothing, 25 give 5, and 48 give 10.
        int replays, hours, balls;
    } cases[] = {{1, 50, 0}, {2, 24, 0}, {2, 25, 5}, {2, 47, 5}, {2, 48, 10}};
    for (auto [replays, hours, balls] : cases)
        EXPECT_EQ((LastPlayedLevelData{7, replays, first}).ExtraBalls(first.AddHours(hours)), balls) << hours << " h";
}

} // namespace
} // namespace zorbel
