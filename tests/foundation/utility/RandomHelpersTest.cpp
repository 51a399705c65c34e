/*
 * Checks random picks by drawing many times and comparing either the set of results or how often
 * one came up, then covers lookup, arithmetic, colour and collection helpers with fixed answers.
 * Draws keeps duplicates for counting, and Outcomes reduces them to the distinct values.
 */
#include "foundation/time/Interval.h"
#include "foundation/utility/HueToColorUtility.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "foundation/utility/QelStack.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel {
namespace {

// Enough draws that a fair pick among four values practically never misses one: the chance is
// about 0.75 to the power of 2000.
constexpr int DRAWS = 2000;

std::multiset<int> Draws(const std::function<int()>& draw) {
    std::multiset<int> drawn;
    for (int i = 0; i < DRAWS; ++i)
        drawn.insert(draw());
    return drawn;
}

std::set<int> Outcomes(const std::function<int()>& draw) {
    const auto drawn = Draws(draw);
    return {drawn.begin(), drawn.end()};
}

} // namespace

TEST(QelRandom, PicksEveryChoiceAndNoOther) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(Outcomes([&] { return QelRandom::pickRandom(list); }), (std::set{1, 2, 3}));
    // The second argument limits the pick to the first two entries.
    EXPECT_EQ(Outcomes([&] { return QelRandom::pickRandom(list, 2); }), (std::set{1, 2}));
    EXPECT_EQ(Outcomes([] { return QelRandom::pickRandom(4, 5); }), (std::set{4, 5}));
    EXPECT_EQ(Outcomes([] { return QelRandom::pickRandom(4, 5, 6, 7); }), (std::set{4, 5, 6, 7}));
    // Both fractional bounds open outwards, to 2 and 4.
    EXPECT_EQ(Outcomes([] { return Interval(2.5f, 3.5f).PickRandom(); }), (std::set{2, 3, 4}));
    // Keys with a zero or negative weight are never drawn.
    EXPECT_EQ(Outcomes([] { return QelRandom::GetRandomWeightage(std::map<int, int>{{1, 0}, {2, 2}, {3, -1}}); }),
              std::set{2});

    test::LogCapture log;
    // With no positive weight there is nothing to draw: the result is 0, with one logged error.
    EXPECT_EQ(QelRandom::GetRandomWeightage(std::map<int, int>{{1, 0}}), 0);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST(QelRandom, TheFirstKeyTakesWhatThePercentagesLeave) {
    const std::vector<std::pair<int, int>> weights{{9, 10}, {1, 30}};
    // Key 1 has 30 percent, about 600 draws, give or take 80. Key 9 gets its own 10 and the
    // unassigned 60; scaling the weights to their sum would give key 1 75 percent instead.
    EXPECT_NEAR(Draws([&] { return QelRandom::GetRandomKey(weights); }).count(1), 0.3 * DRAWS, 0.04 * DRAWS);
}

TEST(QelRandom, LooksUpAndDivides) {
    const QelBetween<int, char> table[] = {{'a', 0, 10}, {'b', 10, 20}};
    // Both ranges include 10, and the earlier entry wins.
    EXPECT_EQ(QelRandom::GetBetween(10, table, '?'), 'a');
    EXPECT_EQ(QelRandom::GetBetween(21, table, '?'), '?');
    // The sign is not normalised, so a negative argument can give a negative divisor.
    EXPECT_EQ(QelRandom::GCD(4, -6), -2);
    EXPECT_EQ(QelRandom::GCD(std::vector{12, 18, 27}), 3);
    // Hue 150 lies midway between green (120) and cyan (180), hence half blue.
    EXPECT_EQ(HueToColorUtility::GetColor(150, 1, 1, 0.5f), (Color{0, 1, 0.5f, 0.5f}));
}

TEST(Collections, ShuffleTakeAndRemove) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector shuffled = sorted;
    QelExtensions::Shuffle(shuffled);
    // A fair shuffle leaves nine distinct values in order only once in 362,880 times.
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, sorted));
    EXPECT_EQ(QelExtensions::ToQelString(QelExtensions::TakeLast(sorted, 2)), "[8,9]");
    EXPECT_EQ(QelExtensions::TakeLast(sorted, 20), sorted);

    QelStack<int> stack{{1, 2, 1}};
    stack.Remove(1);
    // Of the two 1s, Remove takes the one that would be popped last. Braces evaluate the pops left
    // to right, and the third finds the stack empty and yields 0.
    EXPECT_EQ((std::vector{stack.Pop(), stack.Pop(), stack.Pop()}), (std::vector{1, 2, 0}));
}

} // namespace zorbel
