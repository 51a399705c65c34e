#include "platform/core/Math.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(Math, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        float value, rounded;
    } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},       {-0.5f, 0},
                 {-1.5f, -2}, {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3}};
    for (const auto [value, rounded] : cases) {
        EXPECT_EQ(Round(value), rounded) << value;
        EXPECT_EQ(RoundToInt(value), static_cast<int>(rounded)) << value;
    }
}

// A fused multiply-add would keep the 2^-24 that rounding the product to single precision drops, and one seed would
// then play differently on machines that have one.
TEST(Math, MultipliesAndAddsInSinglePrecisionWithoutFusing) {
    volatile float from = -(1 + 0x1p-11f), to = -0x1p-12f, t = 1 + 0x1p-12f;
    EXPECT_EQ(LerpUnclamped(from, to, t), 0);
}

} // namespace
} // namespace zorbel
