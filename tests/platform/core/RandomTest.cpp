/*
 * Checks the ranges of the random numbers and how seeding governs them. The static functions draw
 * from one shared sequence, named streams have sequences of their own, and Random::Seed restarts
 * them all; a RandomGenerator is seeded by itself.
 */
#include "platform/core/Random.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace zorbel {
namespace {

TEST(Random, CoversItsRangeWithoutTheUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range of ints gives its first argument.
    EXPECT_EQ(Random::Range(5, -5), 5);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(Random, GivesValuesFromZeroToOneBothIncluded) {
    RandomGenerator generator(3);
    float least = 1, most = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float value = generator.Value();
        least = std::min(least, value);
        most = std::max(most, value);
    }
    EXPECT_GE(least, 0);
    EXPECT_LT(least, 1e-3f);
    EXPECT_LE(most, 1);
    EXPECT_GT(most, 1 - 1e-3f);
    // Equal seeds draw the same fraction t, so the ends give 2 + t and 3 - t, which add up to 5.
    const float ends[] = {RandomGenerator(0).Range(2.f, 3.f), RandomGenerator(0).Range(3.f, 2.f)};
    EXPECT_FLOAT_EQ(ends[0] + ends[1], 5);
}

TEST(Random, RepeatsWithItsSeed) {
    const auto drawAfter = [](int seed) {
        Random::Seed(seed);
        return Random::Range(INT32_MIN, INT32_MAX);
    };
    EXPECT_EQ(drawAfter(7), drawAfter(7));
    EXPECT_NE(drawAfter(7), drawAfter(8));
}

TEST(Random, GivesEachStreamNumbersOfItsOwnThatFollowTheGamesSeed) {
    // Taken once, before any seeding, so Random::Seed must restart the existing stream in place
    // and leave this reference valid.
    RandomGenerator& held = Random::Stream("held");
    const auto drawAfter = [&](int seed) {
        Random::Seed(seed);
        // Braces evaluate from left to right, so the draws come in a fixed order, with the shared
        // sequence last.
        const int streams[] = {held.Range(INT32_MIN, INT32_MAX), Random::Stream("other").Range(INT32_MIN, INT32_MAX)};
        return std::array{streams[0], streams[1], Random::Range(INT32_MIN, INT32_MAX)};
    };
    const auto first = drawAfter(7);
    EXPECT_EQ(drawAfter(7), first);
    EXPECT_NE(first[0], first[1]);
    const auto other = drawAfter(8);
    EXPECT_NE(other[0], first[0]);
    EXPECT_NE(other[1], first[1]);
    // What the streams drew leaves the shared sequence as it was.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), first[2]);
}

} // namespace
} // namespace zorbel
