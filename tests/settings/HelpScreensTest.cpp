/*
 * Drives the real game through its text commands to check the help list and the how-to-play card.
 * The fixture stores the highest unlocked level before the game starts, since that preference
 * decides which boosts the list explains and which it shows as locked. Tests then open a screen,
 * let it run for a second, and check either the visible text or the list's own items.
 */
#include "settings/help/HelpScreenUI.h"
#include "settings/help/HowToPlayHelp.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class HelpScreens : public testing::Test {
protected:
    void Launch(int highestLevel) {
        // The preferences come before "start", so the menu already sees them when it loads.
        game.Run(fmt::format("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel {} \n start \n wait-for Buttons/Play",
                             highestLevel));
    }
    void OpenList() {
        HelpScreenUI::Instance()->Show(HelpScreenUI::TabType::BALLS);
        game.RunSeconds(1);
    }

    Game game;
};

TEST_F(HelpScreens, TheListShowsEachBoostLockedUntilItsLevelAndEveryBubble) {
    Launch(10);
    OpenList();
    // A picture is saved when this environment variable holds a path; otherwise the test runs
    // without it.
    if (const char* shot = std::getenv("HELP_SCREENSHOT"))
        game.Run(fmt::format("screenshot {}", shot));
    // The label joins its number with a no-break space, so an ordinary space here would not match.
    // The escape takes exactly four hex digits, which leaves the 30 after it as plain text.
    game.Run("expect \"Unlocks at level:\u00A030\" \n expect \"Bomb: Explodes to clear a bunch of bubbles!\"");
    const auto list = SceneObject::FindInScenes("HelpScreenContent")->GetComponent<HelpScreenUIContent>();
    std::vector<std::string> texts;
    for (const auto& item : list->bubbleItems)
        texts.push_back(item.text);
    EXPECT_EQ(std::ranges::count(texts, "Unlocks at level:\u00A0349"), 1) << "the snake";
    // A boost that is still locked must not give away its description.
    EXPECT_EQ(std::ranges::count(texts, "Fireball: Creates a trail of fire popping all the bubbles on its way!"), 0);
    // Bubbles the player has not met yet are there too.
    EXPECT_EQ(std::ranges::count(texts, "Meteor Bubble: Hit it to rain meteors on three obstacles!"), 1);
    EXPECT_EQ(std::ranges::count_if(list->bubbleItems, [](auto& item) { return item.isHeader; }), 3);
    // The list of bubbles counts itself, but the literal numbers have to be changed by hand when
    // other rows are added or removed.
    EXPECT_EQ(list->bubbleItems.size(), 3 + 3 + 1 + 4 + HelpScreenUIContent::BUBBLES.size());
    game.Run("back \n wait 1 \n expect-no HelpScreenContent");
}

TEST_F(HelpScreens, EachOpeningBuildsTheListAfresh) {
    Launch(10);
    OpenList();
    // The level changes while the list is closed. A list kept from the first opening would still
    // show the boost of level 30 as locked.
    game.Run("back \n wait 1 \n pref MaxUnlockedLevel 40");
    OpenList();
    game.Run("expect \"Aim Enhancer: Extend aim line for more accuracy!\" \n expect-no \"Unlocks at level:\u00A030\"");
}

TEST_F(HelpScreens, TheHowToPlayCardClosesWithTheBackKeyAndRunsItsAction) {
    Launch(3);
    int closed = 0;
    // The action counts its runs, so a card that closed without it, or ran it twice, would fail
    // the final check.
    HowToPlayHelp::Instance()->ShowAction([&] { ++closed; });
    game.RunSeconds(1);
    if (const char* shot = std::getenv("HOWTO_SCREENSHOT"))
        game.Run(fmt::format("screenshot {}", shot));
    game.Run(
        "expect \"Drag to aim, let go to shoot.\" \n back \n wait 1 \n expect-no \"Drag to aim, let go to shoot.\"");
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace zorbel::test
