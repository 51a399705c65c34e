// The driver's one way of keeping the map's first visit quiet, which every test and script leans on.
#include "platform/storage/Prefs.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace zorbel {
namespace {

using test::Game;

constexpr const char* CALENDAR = "DailyLoginRewardsPopUp.PP_KEY_REWARD_READY_TIME";
constexpr const char* PASS = "ZidivuvIrirManager.PlayerProgress";
constexpr const char* TIMERS = "PPKey";

TEST(Greeters, AreSwitchedOffButForThoseNamedAndLeaveStoredTimersAlone) {
    Game game;
    // The fixture switches off all but the greeters that the features' tests meet.
    EXPECT_EQ(Prefs::GetString(CALENDAR), "700000000000000000");
    EXPECT_FALSE(Prefs::HasKey(PASS));
    EXPECT_THAT(Prefs::GetString(TIMERS), testing::AllOf(testing::HasSubstr("Event_CurrentGameEvent"),
                                                         testing::HasSubstr("Event_CurrentShortEvent")));

    game.Run("greeters off pass");
    EXPECT_THAT(Prefs::GetString(PASS), testing::HasSubstr("\"IsEventStartNotified\":true"));

    // A later life keeps the timers that the earlier one stored.
    const std::string stored = R"({"life":{"lifeTime":7200.0,"nextHit":"2026-03-03T12:00:00Z"}})";
    Prefs::SetString(TIMERS, stored);
    game.Run("greeters off except daily-gift");
    EXPECT_EQ(Prefs::GetString(TIMERS), stored);

    EXPECT_THROW(game.Run("greeters off thief"), driver::CommandFailed);
}

} // namespace
} // namespace zorbel
