/*
 * Tests the developer window that unlocks levels, adds currency and switches events on, along with
 * the number parsing and capped sums behind its fields. Window spawns a console host, switches the
 * tester on and returns a fresh window, whose buttons are pressed by their labels; other tests run
 * the whole game and reach the window through its driver commands. Results are read from
 * preferences, static flags and the drawn items, which all of these share. Tests that press the
 * window's buttons skip themselves outside a development build.
 */
#include "events/buildoclock/BuildOClockManager.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/device/AppInfo.h"
#include "platform/render/Screen.h"
#include "platform/services/Desktop.h"
#include "platform/services/RatingPrompt.h"
#include "platform/ui/ImmediateGui.h"
#include "play/GameplayController.h"
#include "rewards/GiftManager.h"
#include "settings/tester/QelTesterTool.h"
#include "settings/tester/TestLevels.h"
#include "settings/tester/TesterNumbers.h"
#include "support/Game.h"
#include "support/Harness.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace zorbel::test {
namespace {

TEST(TesterWindow, ReadsAFieldAsAWholeNumberOrZero) {
    // Spaces around the number and a leading sign are accepted. Anything else that is not entirely
    // a whole number gives 0, so "12x" is not read as 12 nor "1.5" as 1. The last value is larger
    // than an int can hold and also gives 0.
    const std::pair<const char*, int> cases[] = {
        {"15", 15}, {" 7 ", 7}, {"+3", 3}, {"-4", -4}, {"", 0}, {"abc", 0}, {"12x", 0}, {"1.5", 0}, {"99999999999", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TesterNumbers::WholeOrZero(text), number) << text;
}

TEST(TesterWindow, ItsCoinAndVillageGemAddsStopAtTheLargestCountInsteadOfTurningNegative) {
    struct Case {
        int start, added, total;
    };
    // 2000000000 twice makes 4000000000, past the int limit of 2147483647, and would wrap to a
    // negative count. INT_MAX - 1 plus 1 reaches the limit exactly and must not be cut short.
    const Case cases[] = {
        {40, 15, 55},
        {2000000000, 2000000000, INT_MAX},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
    };
    for (const auto& [start, added, total] : cases) {
        // The result is not used; the call makes sure that the manager exists before its static
        // count is overwritten.
        ItemManager::Instance();
        ItemManager::Gems = start;
        GiftManager::Instance()->AddGems(added, ReasonLabel::Testing);
        EXPECT_EQ(ItemManager::Gems, total) << start << " + " << added;
        // The stored count is checked along with the one in memory, as a wrapped value could
        // otherwise come back from the save.
        EXPECT_EQ(Prefs::GetInt(ItemManager::PP_KEY_GEMS), total) << start << " + " << added;

        // This is a copy, so the change counts only once UpdateVillageData has stored it.
        Village village = RaidManager::GetPlayerVillage();
        village.gem = start;
        village.AddGems(added);
        RaidManager::UpdateVillageData(village);
        EXPECT_EQ(RaidManager::GetPlayerVillage().gem, total) << start << " + " << added;
    }
}

/// A window on a host of its own, with the tester's console on.
Ref<TestLevels> Window(const std::string& options = "") {
    Spawn("{QelTesterTool: {debugConsole: Console}, /Console: {active: false}}");
    // This is a flip, not a setter: a further call switches the tester off again, which the
    // visibility test relies on.
    QelTesterTool::Instance()->TogglePlayerAsTester();
    // The options go between the braces as YAML fields, for example "unlock: true, unlockTill:
    // 30". Empty text leaves the window with its defaults.
    return Spawn("{TestLevels: {" + options + "}}")->GetComponent<TestLevels>();
}

TEST(TesterWindow, UnlocksFromTheHighestLevelOnAndNeverPastTheLast) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    const auto window = Window();
    LevelPlayerPrefs::SetMaxUnlockedLevel(40);
    // Five more levels from 40 open everything up to 45, and the levels from 40 to 45 are given a
    // score of 100.
    window->Unlock(5);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 45);
    for (const int level : {40, 45})
        EXPECT_EQ(LevelPlayerPrefs::GetScore(level), 100) << level;
    // Levels below the starting point are left as they were.
    EXPECT_EQ(LevelPlayerPrefs::GetScore(39), 0);
    // The sum would wrap round to a negative level and unlock nothing.
    window->Unlock(INT_MAX);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), TestLevels::MAX_LEVEL);
}

TEST(TesterWindow, UnlockTillOpensExactlyTheLevelsTyped) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    const auto window = Window();
    LevelPlayerPrefs::SetMaxUnlockedLevel(30);
    // Level 25 gets a real score so that the test can see it wiped.
    LevelPlayerPrefs::SetScore(25, 4000);
    window->levels = "15";
    ASSERT_TRUE(window->Press("Unlock Till"));
    // Unlike Unlock, this button can also go down: from 30 to 15.
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 15);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 100);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(15), 100);
    // The score above the new limit is cleared, or level 25 would look played while being locked.
    EXPECT_EQ(LevelPlayerPrefs::GetScore(25), 0);
    // Text that is no number counts as 0: only level 1 stays open.
    window->levels = "fifteen";
    ASSERT_TRUE(window->Press("Unlock Till"));
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1);
}

TEST(TesterWindow, ItsSwitchButtonsShowAndFlipTheirSwitches) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    const auto window = Window();
    ASSERT_TRUE(window->Press("BOR Tester False"));
    EXPECT_TRUE(TestLevels::IsTesterModeOnForBuildOClock());
    // The label carries the current state. After the first press it reads "BOR Tester True", so no
    // button answers to the old text and Press returns false.
    EXPECT_FALSE(window->Press("BOR Tester False"));
    ASSERT_TRUE(window->Press("BOR Tester True"));
    EXPECT_FALSE(Prefs::GetBool(TestLevels::BuildOClockTestKey));
    ASSERT_TRUE(window->Press("LoveTaleFalse"));
    EXPECT_TRUE(TestLevels::loveTaleTest);
    ASSERT_TRUE(window->Press("TestStarDualFalse"));
    EXPECT_TRUE(TestLevels::TestStarDuel());
    std::vector<std::string> themes;
    for (int press = 0; press < 5; ++press) {
        // The button is labelled with the current theme, so the label has to be read afresh for
        // each press.
        ASSERT_TRUE(window->Press(window->currentTheme));
        themes.push_back(window->currentTheme);
    }
    // Five presses go once round the themes and end on Regular, where the cycle began.
    EXPECT_EQ(themes, (std::vector<std::string>{"Xmas", "Easter", "Valentine", "Halloween", "Regular"}));
    // The flags must follow the name: coming back to Regular has to clear the other four.
    EXPECT_TRUE(AppConfig::TEST_REGULAR);
    EXPECT_FALSE(AppConfig::TEST_XMAS || AppConfig::TEST_EASTER || AppConfig::TEST_VALENTINE ||
                 AppConfig::TEST_HALLOWEEN);
}

// Its button stands in from the right edge by an eighth of its width, all of it on the screen.
TEST(TesterWindow, StandsCentredOnTheScreenInWholePixels) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    struct Case {
        Vec2 screen;
        Rect window, button;
    };
    // 722 wide: the window is 671, and each half is taken whole before the difference.
    const Case cases[] = {
        {{720, 1280}, {25, 128, 670, 1024}, {619, 600, 90, 80}},
        {{722, 1280}, {26, 128, 671, 1024}, {621, 600, 90, 80}},
        {{1080, 2400}, {38, 240, 1004, 1920}, {929, 1125, 135, 150}},
    };
    for (const Case& each : cases) {
        // The size is set before the window is spawned, so that its first layout already uses it.
        Screen::SetSize(static_cast<int>(each.screen.x), static_cast<int>(each.screen.y));
        const auto window = Spawn("{TestLevels: {}}")->GetComponent<TestLevels>();
        RunFrames(1);
        // At 722 the halves are 361 and 335, so x is 361 - 335 = 26. Halving the difference
        // instead, (722 - 671) / 2, would give 25.
        EXPECT_EQ(window->windowRect, each.window) << each.screen.x;
        // The button is an eighth of the screen wide, and its inset is again cut to whole pixels.
        // At 1080 that is 135 wide with an inset of 16, so x is 1080 - 135 - 16 = 929.
        EXPECT_EQ(window->testButtonRect, each.button) << each.screen.x;
        // Destroyed at once, so that the next size starts without this window.
        DestroyNow(window->Owner());
    }
}

TEST(TesterWindow, TheStoredSwitchesCountOnlyWhereTheWindowIs) {
    // A save from a development build, in a game without the window.
    for (const char* key : {TestLevels::BuildOClockTestKey, TestLevels::StarDualTestKey, TestLevels::WAGERTestKey})
        Prefs::SetBool(key, true);
    // The switches are stored as on, but without a window they must not count, and the event keeps
    // its full duration. This has to be checked before Window is called below.
    EXPECT_EQ(BuildOClockManager::GetEventDuration(), 1440);
    EXPECT_FALSE(TestLevels::TestStarDuel());
    EXPECT_FALSE(TestLevels::TestWager());
    if (!AppInfo::IsDebugBuild())
        return;
    Window();
    // The same stored switch now takes effect, and the duration drops from 1440 to 30.
    EXPECT_EQ(BuildOClockManager::GetEventDuration(), 30);
    EXPECT_TRUE(TestLevels::TestStarDuel());
    EXPECT_TRUE(TestLevels::TestWager());
}

TEST(TesterWindow, NativeRateUsOpensTheStoresRatingPageWhereThereIsNoReviewSheet) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    const auto window = Window();
    ASSERT_TRUE(window->Press("Native RateUs"));
    // This must stop the test if nothing was opened, because back() on an empty list is undefined.
    ASSERT_FALSE(Desktop::Get().OpenedAddresses().empty());
    EXPECT_EQ(Desktop::Get().OpenedAddresses().back(), RatingPrompt::RatingPageAddress(AppInfo::IDENTIFIER));
}

TEST(TesterWindow, StartOptionsUnlockAShortWhileAfterStart) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    // The options act by themselves; no button is pressed in this test.
    Window("unlock: true, unlockTill: 30");
    RunSeconds(0.1);
    // The unlock is delayed on purpose to between 0.1 and 0.3 seconds after the start, so at this
    // point it must not have happened yet.
    EXPECT_LT(LevelPlayerPrefs::GetMaxUnlockedLevel(), 30);
    RunSeconds(0.2);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 30);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(30), 100);
}

TEST(TesterWindow, ShowsOnlyWhileTheConsoleIsOnAndOpensWithItsButton) {
    const auto window = Window();
    RunFrames(2);
    const auto drawn = [](std::string_view label) {
        // Looks through the items the window has drawn. Frames have to run after each change, or
        // the list would still show the earlier state.
        return std::ranges::any_of(ImmediateGui::Items(), [&](const auto& item) { return item.label == label; });
    };
    EXPECT_EQ(drawn("^"), AppInfo::IsDebugBuild());
    window->SetShowing(true);
    RunFrames(2);
    EXPECT_EQ(drawn("Finish Level"), AppInfo::IsDebugBuild());
    EXPECT_EQ(drawn("Close"), AppInfo::IsDebugBuild());
    // Switching the console off must remove the small button and also close the open window, so
    // that it does not reappear when the console comes back.
    QelTesterTool::Instance()->TogglePlayerAsTester();
    RunFrames(2);
    EXPECT_FALSE(drawn("Finish Level") || drawn("^"));
    EXPECT_FALSE(window->ShowingDebugWindow());
}

// The buttons that start an event stand where they always stood among the window's other event buttons.
TEST(TesterWindow, ItsEventButtonsStandInTheirPlacesAmongTheOthers) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    const auto window = Window();
    window->SetShowing(true);
    RunFrames(2);
    // Labels are compared exactly, including line breaks and the trailing space in one of them.
    // Those ending in False also show that their switches start off.
    const std::vector<std::string> section = {"Build'O'Rama False",
                                              "New Build'O'Rama - Building False",
                                              "Forced Build'O'Rama ",
                                              "+Gold Pins",
                                              "BOR Tester False",
                                              "KR",
                                              "Add 2 Coin to Piggy",
                                              "Tourney Score",
                                              "Coin Bonanza",
                                              "AddCoins\nCoinBonanza",
                                              "Bomb\nRush",
                                              "Fireball\nRush",
                                              "Freeze\nRush",
                                              "Frenzy\nFeed",
                                              "RM\nFalse",
                                              "Puzzle\nQuest",
                                              "powerup Rush",
                                              "Free Booster",
                                              "Happy Hour",
                                              "LoveTaleFalse"};
    std::vector<std::string> labels;
    for (const auto& item : ImmediateGui::Items())
        labels.push_back(item.label);
    const auto from = std::ranges::find(labels, section.front());
    // Without the first label there is no place to compare from.
    ASSERT_NE(from, labels.end());
    // The slice is limited to the labels that are left. If too few follow, the vectors differ and
    // the test fails, instead of reading past the end.
    EXPECT_EQ(std::vector(from, from + std::min<std::ptrdiff_t>(labels.end() - from, section.size())), section);
}

TEST(TesterWindow, TheDriverOpensItAndPressesAButtonByItsLabel) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    Game game;
    // The small button must be pressed first, because the window's own buttons are drawn only
    // while it is open.
    game.Run("pref FirstTimeOpenApp 1 \n tester on \n wait 2 \n tester-press ^ \n tester-press \"BOR Tester False\"");
    EXPECT_TRUE(TestLevels::IsTesterModeOnForBuildOClock());
    // Far down the window: it scrolls there first.
    game.Run("tester-press \"Reset LocalGift\" \n tester-press Close");
    EXPECT_FALSE(TestLevels::Instance()->ShowingDebugWindow());
}

TEST(TesterWindow, AJumpStartOpensItsLevelOnTheFirstVisitOfTheMap) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n tester on \n tester-start goto 120 \n wait 1");
    // The new host keeps the scene's touch blocker, which lay below the old one.
    ASSERT_TRUE(TestLevels::Instance()->raycastBlocker);
    // Showing the window has to switch the blocker on, so that touches do not reach the game
    // behind it.
    TestLevels::Instance()->SetShowing(true);
    EXPECT_TRUE(TestLevels::Instance()->raycastBlocker->IsActiveSelf());
    TestLevels::Instance()->SetShowing(false);
    // The jump unlocks levels up to its target as soon as the window starts, but the level itself
    // waits for the map.
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 120);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 100);
    // This flag stays false until the map has been visited, which keeps the jump pending.
    EXPECT_FALSE(TestLevels::Instance()->gotoCompleted);
    game.Run("wait-for Buttons/Play \n wait 2 \n tap Buttons/Play");
    ASSERT_TRUE(game.RunUntil([] { return GameplayController::HasInstance(); }));
    EXPECT_EQ(GlobalData::Level, 120);
    // Once done, the jump must not be repeated on later visits to the map.
    EXPECT_TRUE(TestLevels::Instance()->gotoCompleted);
}

TEST(TesterWindow, ResetVillageOpensTheVillageOnAScreenOfItsOwn) {
    if (!AppInfo::IsDebugBuild())
        GTEST_SKIP() << "a development build's window";
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n tester on \n wait 2");
    const auto window = TestLevels::Instance();
    window->gems = "7";
    ASSERT_TRUE(window->Press("Reset Village"));
    // The village loads as a scene of its own, so its controller has to exist before gems can be
    // added to it.
    ASSERT_TRUE(game.RunUntil([] { return RaidController::HasInstance(); }));
    ASSERT_TRUE(window->Press("Add Raid gems"));
    // The reset emptied the village, so the total is exactly the seven just added.
    EXPECT_EQ(RaidManager::GetPlayerVillage().gem, 7);
    // Text that is no number adds nothing.
    window->gems = "seven";
    ASSERT_TRUE(window->Press("Add Raid gems"));
    EXPECT_EQ(RaidManager::GetPlayerVillage().gem, 7);
    // Two big adds stop at the largest count, for the village's gems and for the coins.
    window->gems = window->coins = "2000000000";
    // One press would not reach the limit: 7 + 2000000000 still fits an int. The second press
    // would make 4000000007, so it has to stop at INT_MAX.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(window->Press("Add Raid gems"));
        ASSERT_TRUE(window->Press("Add Coins"));
    }
    game.Run("wait 3");
    EXPECT_EQ(RaidManager::GetPlayerVillage().gem, INT_MAX);
    // The coins of the "Add Coins" button are stored under the item manager's gems key, which is
    // separate from the village's own gem count.
    EXPECT_EQ(Prefs::GetInt(ItemManager::PP_KEY_GEMS), INT_MAX);
}

} // namespace
} // namespace zorbel::test
