#pragma once

#include "driver/Driver.h"
#include "platform/storage/Prefs.h"
#include "support/Harness.h"

#include <string>

namespace zorbel::test {

/// The whole game under the driver, for a test that mixes commands with checks of its own:
/// `Game game; game.Run("start \n wait-for Play"); EXPECT_EQ(...)`.
class Game : public driver::Driver {
public:
    explicit Game(Vec2i size = {720, 1280})
        : Driver({.game = {.dataFolder = DataFolder(), .size = size, .seed = 1, .window = false, .locale = "en_US"}}) {
        // The day's calendar of daily gifts is collected, so that the map opens on what a test looks at.
        Run("pref " + std::string(DAILY_LOGIN_READY_TIME) + " \"700000000000000000\"");
        // The timed events of the map and the short events wait for their turn, so that none comes between a test's
        // steps. A test of an event removes the key; a later life of the game keeps the timers of the earlier one.
        if (!Prefs::HasKey(EVENT_TIMERS))
            Run(std::string("pref ") + EVENT_TIMERS + " " + EVENTS_WAITING);
    }

    static constexpr const char* DAILY_LOGIN_READY_TIME = "DailyLoginRewardsPopUp.PP_KEY_REWARD_READY_TIME";
    static constexpr const char* EVENT_TIMERS = "PPKey";
    static constexpr const char* EVENTS_WAITING =
        R"("{\"Event_CurrentGameEvent\":{\"lifeTime\":4000000000.0,\"nextHit\":\"2099-01-01T00:00:00Z\"},)"
        R"(\"ShortEventSchedular.Event_CurrentShortEvent\":{\"lifeTime\":4000000000.0,)"
        R"(\"nextHit\":\"2099-01-01T00:00:00Z\"}}")";
};

} // namespace zorbel::test
