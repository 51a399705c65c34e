/*
 * Checks MakeDistanceField against a brute-force reference. Expected searches all cells for each
 * cell to find its nearest edge, and the test compares first the sizes and then the grey levels,
 * for two pairs of reduction and spread.
 */
#include "platform/text/DistanceField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorbel {
namespace {

/// The field worked out the slow way, from every pair of cells, as the definition has it.
GreyImage Expected(const GreyImage& coverage, int reduction, int spread) {
    const int margin = spread * reduction;
    // Rounds the image up to whole field cells and adds spread cells on either side. The 17 by 13
    // ring at reduction 2 and spread 2 gets a width of (9 + 4) * 2 = 26 and a height of (7 + 4) *
    // 2 = 22, so its field is 13 by 11.
    const int width = ((coverage.width + reduction - 1) / reduction + 2 * spread) * reduction;
    const int height = ((coverage.height + reduction - 1) / reduction + 2 * spread) * reduction;
    const auto coverageAt = [&](int x, int y) {
        x -= margin;
        y -= margin;
        return x < 0 || y < 0 || x >= coverage.width || y >= coverage.height ? 0 : coverage.At(x, y);
    };
    // How far each cell is from the edge, seen from outside and from inside.
    const auto nearest = [&](int x, int y, bool fromOutside) {
        double best = std::numeric_limits<double>::infinity();
        for (int seedY = 0; seedY < height; ++seedY) {
            for (int seedX = 0; seedX < width; ++seedX) {
                const int covered = coverageAt(seedX, seedY);
                // A partly covered cell holds the edge itself, at its offset from half coverage:
                // 90 of 255 is a depth of -0.147, so from outside it is 0.147 away.
                const double depth = covered / 255.0 - 0.5;
                double start = 0;
                if (fromOutside) {
                    if (covered == 0)
                        continue;
                    start = depth < 0 ? depth * depth : 0;
                } else {
                    if (covered == 255)
                        continue;
                    start = depth > 0 ? depth * depth : 0;
                }
                best = std::min(best, start + (x - seedX) * (x - seedX) + (y - seedY) * (y - seedY));
            }
        }
        return std::sqrt(best);
    };
    GreyImage field(width / reduction, height / reduction);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            double sum = 0;
            for (int row = y * reduction; row < (y + 1) * reduction; ++row)
                for (int column = x * reduction; column < (x + 1) * reduction; ++column)
                    sum += nearest(column, row, false) - nearest(column, row, true);
            // The sum is over reduction * reduction cells, and the third factor turns spread into
            // pixels. At reduction 2 and spread 2 the range is 32: four cells each 4 pixels inside
            // sum to 16 and give 255, while a sum of 0 gives 128.
            const double range = 2.0 * spread * reduction * reduction * reduction;
            field.At(x, y) = static_cast<std::uint8_t>(std::lround(255 * std::clamp(0.5 + sum / range, 0.0, 1.0)));
        }
    }
    return field;
}

TEST(DistanceField, MatchesTheDistancesToTheNearestEdgeInsideAndOut) {
    // A ring with soft edges, a hole, a one-pixel stroke and a lone dot: stretches inside, outside and between them.
    GreyImage ring(17, 13);
    for (int y = 0; y < ring.height; ++y) {
        for (int x = 0; x < ring.width; ++x) {
            const double from = std::hypot(x - 6.0, y - 6.0);
            ring.At(x, y) = static_cast<std::uint8_t>(255 * std::clamp(2.5 - std::abs(from - 4), 0.0, 1.0));
        }
    }
    for (int y = 1; y < 12; ++y)
        ring.At(14, y) = 255;
    ring.At(16, 0) = 90;

    for (const auto& [reduction, spread] : {std::pair{1, 3}, {2, 2}}) {
        const GreyImage field = MakeDistanceField(ring, reduction, spread);
        const GreyImage expected = Expected(ring, reduction, spread);
        // The sizes must agree before the loops index both images.
        ASSERT_EQ(field.width, expected.width);
        ASSERT_EQ(field.height, expected.height);
        for (int y = 0; y < field.height; ++y)
            for (int x = 0; x < field.width; ++x)
                ASSERT_NEAR(field.At(x, y), expected.At(x, y), 1) << "at " << x << ", " << y << " of " << reduction;
    }
}

} // namespace
} // namespace zorbel
