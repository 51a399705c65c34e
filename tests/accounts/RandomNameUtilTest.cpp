/*
 * Checks how a player name is made from two words and, when short, a number, first with a fixed
 * draw and then with random ones.
 */
#include "accounts/RandomNameUtil.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <set>

namespace zorbel::test {
namespace {

TEST(RandomNames, JoinAPairAndNumberOnlyAShortOne) {
    // Static, so the lambda can write to it without a capture.
    static int lastMost = 0;
    const auto most = [](int, int max) {
        lastMost = max;
        return max - 1;
    };
    // The upper bound is exclusive: a bound of 19 makes 18 the highest number. "IcyFox" has six
    // letters and gets one; "BoldSeal", with eight, doesn't.
    EXPECT_EQ(RandomNameUtil::MakeName("Icy", "Fox", most), "IcyFox18");
    EXPECT_EQ(lastMost, 19);
    EXPECT_EQ(RandomNameUtil::MakeName("Plucky", "Mitten", most), "PluckyMitten");
    EXPECT_EQ(RandomNameUtil::MakeName("Bold", "Seal", most), "BoldSeal");
}

TEST(RandomNames, ComeFromTheNamingOptions) {
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.insert(RandomNameUtil::GetRandomName());
    // Random draws may repeat, so the test asks for more than ten different names, not twenty.
    EXPECT_GT(names.size(), 10u);
    EXPECT_FALSE(names.contains("Penguin"));
}

} // namespace
} // namespace zorbel::test
