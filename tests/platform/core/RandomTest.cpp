#include "platform/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace zorbel {
namespace {

TEST(Random, CoversItsRangeWithoutTheUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, RepeatsWithItsSeed) {
    const auto drawAfter = [](int seed) {
        Random::Seed(seed);
        return Random::Range(INT32_MIN, INT32_MAX);
    };
    EXPECT_EQ(drawAfter(7), drawAfter(7));
    EXPECT_NE(drawAfter(7), drawAfter(8));
}

} // namespace
} // namespace zorbel
