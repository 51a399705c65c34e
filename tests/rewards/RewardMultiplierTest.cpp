/*
 * Checks which multiplier a meter's needle position earns, where the wheel comes to rest, and in
 * what order the meter designs appear. The bands are pure lookups, while the order of designs
 * depends on a saved number.
 */
#include "rewards/multiplier/RewardMultiplier.h"

#include "platform/storage/Prefs.h"
#include "rewards/multiplier/MultiplierBands.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using enum MeterType;

TEST(MultiplierBands, EachMeterReadsItsBands) {
    // Pairs such as 59.9 and 60 or 15.9 and 16 stand on either side of a band's edge; the edge
    // itself belongs to the outer band. On Speedo the best band runs across zero, so 345 earns 3
    // just as 15.9 does.
    const struct {
        MeterType type;
        float value, multiplier;
    } cases[] = {{Curve, 0, 1.5f},      {Curve, 59.9f, 3},      {Curve, 60, 2},
                 {Curve, -200, 2},      {Curve, 200, 1.5f},     {Speedo, 15.9f, 3},
                 {Speedo, 345, 3},      {Speedo, 16, 2},        {Speedo, 52, 1.5f},
                 {Speedo_2, 11, 2},     {Speedo_2, 350, 3},     {Bar, 2, 3},
                 {Bar, 3, 2},           {Bar, 4, 1.5f},         {Wheel, 270, 3},
                 {Wheel, 110, 2},       {Wheel, 45, 1.5f},      {DoubleUp, 123, 2},
                 {Horizontal_3, 30, 3}, {Horizontal_3, 128, 2}, {Horizontal_3, -128, 1.5f},
                 {Verticle_1, -55, 3},  {Verticle_1, 49, 2},    {Verticle_1, -125, 1.5f},
                 {Last, 0, 1}};
    for (auto [type, value, multiplier] : cases)
        EXPECT_EQ(MultiplierBands::Read(type, value), multiplier) << EnumName(type) << " at " << value;
}

TEST(MultiplierBands, TheWheelStopsAtTheNearestStopMeasuredFromItsWholeDegrees) {
    EXPECT_EQ(MultiplierBands::WheelStop(100), -90);
    EXPECT_EQ(MultiplierBands::WheelStop(100.5f), 110);
}

TEST(RewardMultiplier, TheDesignsTakeTurnsFromOneToEight) {
    const struct {
        int last, next;
    } cases[] = {{0, 1}, {3, 4}, {7, 8}, {8, 1}};
    for (auto [last, next] : cases) {
        // The next design follows from the saved one: 0 leads to 1, and 8 wraps round to 1.
        RewardMultiplier::SaveShownMeter(last);
        EXPECT_EQ(RewardMultiplier::GetMeter(), next) << last;
    }
}

} // namespace
} // namespace zorbel::test
