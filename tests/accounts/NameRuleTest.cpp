/*
 * Checks why a player name is refused and how many stars are possible at a given level.
 */
#include "accounts/profile/NameChangeView.h"
#include "accounts/profile/PlayerPresentation.h"
#include "localization/TextStrings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(PlayerNames, BreakTheRuleWithASpaceALengthOrABlockedWordInThatOrder) {
    TextStrings::Instance();
    const std::vector<std::string> blocked{"ADMIN", "dumb"};
    // "dumbdumbo" is both too long and holds a blocked word, and the length is reported, which
    // fixes the order. Blocked words match anywhere in the name and in either case, and the reason
    // quotes the list's spelling: "xAdMiNx" gives "ADMIN". An empty name gets the same reason as
    // one with a space.
    const struct {
        const char* name;
        std::optional<std::string> reason;
    } cases[] = {
        {"", "Prohibited Word"},
        {"a b", "Prohibited Word"},
        {"Sam", std::nullopt},
        {"Eightchr", std::nullopt},
        {"Ninechars", "Maximum 8 characters limit"},
        {"dumbdumbo", "Maximum 8 characters limit"},
        {"xAdMiNx", "Prohibited Word \"ADMIN\""},
        {"DUMBO", "Prohibited Word \"dumb\""},
    };
    for (const auto& [name, reason] : cases)
        EXPECT_EQ(NameRuleBreak(name, blocked), reason) << '"' << name << '"';
}

TEST(PlayerNames, CountCharactersNotBytes) {
    // Seven characters but nine bytes in UTF-8, so a count of bytes would break the limit of 8.
    EXPECT_EQ(NameRuleBreak("Zoë-Léa", {}), std::nullopt);
}

TEST(ProfileStars, AreSixtyForEachWorldBegun) {
    // A world is 20 levels of three stars, counted in full from its first level: 20 gives 60, and
    // 21 already gives 120.
    const struct {
        int level, stars;
    } cases[] = {{1, 60}, {20, 60}, {21, 120}, {41, 180}, {60, 180}, {61, 240}};
    for (auto [level, stars] : cases)
        EXPECT_EQ(PlayerPresentation::PossibleStars(level), stars) << "level " << level;
}

} // namespace
} // namespace zorbel::test
