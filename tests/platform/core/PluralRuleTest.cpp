#include "platform/core/PluralRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorbel {
namespace {

// The rules as gettext writes them into a catalogue's header, and the form that each number takes under them.
TEST(PluralRule, GivesEachNumberTheFormOfGettextsRule) {
    const struct {
        const char* header;
        int forms;
        std::vector<std::pair<long long, int>> numbers;
    } rules[] = {
        {"nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"nplurals=2; plural=(n > 1);", 2, {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", 1, {{0, 0}, {1, 0}, {7, 0}}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         3,
         {{1, 0}, {21, 0}, {101, 0}, {2, 1}, {4, 1}, {22, 1}, {0, 2}, {5, 2}, {11, 2}, {12, 2}, {15, 2}, {111, 2}}},
        {"nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", 3, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {0, 2}}},
        {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
         6,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {103, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},
        // Not, products and quotients, and spaces where a translator puts them.
        {"nplurals=2;  plural= !( n == 1 ) ;", 2, {{1, 0}, {3, 1}}},
        {"nplurals=3; plural=n*2-1 > 3 ? 2 : n/2 + 0;", 3, {{1, 0}, {2, 1}, {3, 2}}},
    };
    for (const auto& [header, forms, numbers] : rules) {
        const auto rule = PluralRule::Parse(header);
        ASSERT_TRUE(rule) << header;
        EXPECT_EQ(rule->Forms(), forms) << header;
        for (const auto& [n, form] : numbers)
            EXPECT_EQ(rule->FormOf(n), form) << header << " of " << n;
    }
}

TEST(PluralRule, RefusesWhatIsNoRuleAndKeepsAnswersAmongItsForms) {
    for (const char* header : {"", "nplurals=2;", "plural=(n != 1);", "nplurals=0; plural=0;", "nplurals=x; plural=0;",
                               "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ? 1;", "nplurals=2; plural=m;",
                               "nplurals=2; plural=n 1;", "nplurals=2; plural=n = 1;"})
        EXPECT_FALSE(PluralRule::Parse(header)) << header;

    // A rule that names a form it does not have answers its last; a negative count takes the form of its size.
    const auto rule = PluralRule::Parse("nplurals=2; plural=n;");
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->FormOf(5), 1);
    EXPECT_EQ(rule->FormOf(-1), 1);
    EXPECT_EQ(PluralRule::Parse("nplurals=2; plural=n % 0;")->FormOf(3), 0);
    EXPECT_EQ(PluralRule().FormOf(3), 0);
}

} // namespace
} // namespace zorbel
