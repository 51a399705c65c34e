/*
 * Checks the texts that Communicator supplies for rating, reminders, sharing and boss notices, and
 * how GameStoreData is written and merged. The text tests get TextStrings first, and the first of
 * them switches its language to see that the lists follow.
 */
#include "accounts/Communicator.h"
#include "localization/TextStrings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zorbel::test {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

TEST(Communicator, TheRatingTextFollowsAChangeOfLanguage) {
    const auto texts = TextStrings::Instance();
    texts->Initialize("EN");
    const auto english = Communicator::GetAndroidLocalizationText();
    EXPECT_TRUE(Has(english, Communicator::RateMeDialog()));
    // Kept as a copy of the string, to be compared after the language has changed.
    const std::string englishComeBack = Communicator::GetMissYouNotificationSmallText()[0];
    texts->Initialize("FR");
    const auto french = Communicator::GetAndroidLocalizationText();
    // Were the two lists equal, finding the French dialog in its list would prove nothing about
    // the change, so the test stops here.
    ASSERT_NE(french, english);
    EXPECT_TRUE(Has(french, Communicator::RateMeDialog()));
    EXPECT_NE(Communicator::GetMissYouNotificationSmallText()[0], englishComeBack);
}

TEST(Communicator, TheShortComeBackTextsAreTheFirstThreeWhicheverListCameFirst) {
    TextStrings::Instance();
    const auto small = Communicator::GetMissYouNotificationSmallText();
    EXPECT_EQ(small, (std::vector<std::string>{"Can you rescue my little friends?",
                                               "Your little pals are missing you! Come play!",
                                               "It's time to pop some bubbles!"}));
    const auto all = Communicator::GetMissYouNotificationText();
    EXPECT_EQ(all.size(), 10u);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), 10u);
    // Asked for again after the full list, the short one must not have changed. The set above has
    // as many members as the list, so none of the ten texts is repeated.
    EXPECT_EQ(Communicator::GetMissYouNotificationSmallText(), small);
}

TEST(Communicator, ASharePutsTheGameInItsTextAndEndsWithOneSpace) {
    TextStrings::Instance();
    std::set<std::string> seen;
    for (int draw = 0; draw < 60; ++draw) {
        const std::string text = Communicator::GetSharingText();
        // One space at the end passes and two fail. A "{0}" left in the text would mean that the
        // game's name was not filled in.
        ASSERT_TRUE(text.ends_with(" ") && !text.ends_with("  ")) << text;
        EXPECT_NE(text.find("Zorbel"), std::string::npos) << text;
        EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
        seen.insert(text);
    }
    // Sixty draws must give at least nine different texts, so a draw stuck on a few of them fails.
    EXPECT_GT(seen.size(), 8u);
    EXPECT_EQ(Communicator::GetIOSLocalizationText().size(), 4u);
    EXPECT_TRUE(Communicator::GetBossNotificationTitle("BOSS").empty());
    EXPECT_TRUE(Communicator::GetBossNotificationMsg("").empty());
}

TEST(GameStoreData, IsWrittenWithoutEmptyMembersAndKeepsTheLargerLifeCap) {
    GameStoreData mine{.maxLevel = 30, .lifeCap = 5};
    EXPECT_EQ(mine.ToJson(), R"({"maxLevel":30,"lifeCap":5})");
    // A smaller cap of 4 leaves the 5 in place, while the 7 that follows replaces it.
    mine.Merge({.lifeCap = 4});
    EXPECT_EQ(mine.lifeCap, 5);
    mine.Merge({.lifeCap = 7});
    EXPECT_EQ(mine.lifeCap, 7);
}

} // namespace
} // namespace zorbel::test
