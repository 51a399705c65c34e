/*
 * Checks the hidden switch that turns the tester's console on after a long press, first on a bare
 * button with simulated pointer events and then on the version line of the real settings popup. In
 * a development build a press of about three seconds flips the switch; in other builds the same
 * press leaves it off.
 */
#include "platform/device/AppInfo.h"
#include "platform/input/Input.h"
#include "settings/tester/EnableTesterBtn.h"
#include "settings/tester/QelTesterTool.h"
#include "support/Game.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(TesterSwitch, FlipsOncePerLongPressInADevelopmentBuild) {
    const auto tool = Spawn("{QelTesterTool: {debugConsole: Console}, /Console: {active: false}}");
    const auto button = SpawnComponent<EnableTesterBtn>();
    const auto hold = [&](double seconds) {
        button->OnPointerEnter({});
        RunSeconds(seconds);
        button->OnPointerExit({});
    };
    LogCapture log;
    // Two presses of 2.9 seconds make 5.8 together but must not add up; the time starts again with
    // each press.
    hold(2.9);
    hold(2.9);
    EXPECT_FALSE(QelTesterTool::Instance()->IsTester());
    // Seven seconds is more than twice the needed time. If the press kept flipping, a second flip
    // would have switched the console off again.
    hold(7);
    EXPECT_EQ(QelTesterTool::Instance()->IsDebugOnForTester(), AppInfo::IsDebugBuild());
    PauseFor(1);
    EXPECT_EQ(Prefs::GetInt(QelTesterTool::PP_KEY_TESTER_STATUS), AppInfo::IsDebugBuild() ? 1 : 0);
    // A press just over the limit flips the switch back, so the console ends up hidden in either
    // build.
    hold(3.1);
    EXPECT_FALSE(tool->Find("Console")->IsActiveSelf());
    // The version is noted once over all four presses, not once for each.
    EXPECT_EQ(std::ranges::count_if(log.notes, [](auto& note) { return note.starts_with("Current version"); }), 1);
}

TEST(TesterSwitch, IsTheVersionLineOfTheSettings) {
    Game game;
    game.Run(
        "pref FirstTimeOpenApp 1 \n start \n wait-for Buttons/Play \n wait 1 \n tap BottomBar/Settings \n wait 1 \n "
        "tap Switches/More/Control \n wait 1");
    const auto version = Game::FindTapPoint(driver::Word{"SubSettingUI/Panel/Version"});
    ASSERT_TRUE(version);
    // An ordinary tap would be too short, so the press and release are fed in separately with 3.2
    // seconds between them.
    InputFeed::Press(*version);
    game.RunSeconds(3.2);
    InputFeed::Release(*version);
    game.RunFrames(2);
    EXPECT_EQ(QelTesterTool::Instance()->IsDebugOnForTester(), AppInfo::IsDebugBuild());
    game.Run(AppInfo::IsDebugBuild() ? "expect \"Tester\"" : "expect-no \"Tester\"");
}

} // namespace
} // namespace zorbel::test
