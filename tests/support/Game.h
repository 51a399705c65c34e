#pragma once

#include "driver/Driver.h"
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
    }

    static constexpr const char* DAILY_LOGIN_READY_TIME = "DailyLoginRewardsPopUp.PP_KEY_REWARD_READY_TIME";
};

} // namespace zorbel::test
