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
        // The day's calendar of daily gifts is collected and the timed events of the map and the short events wait
        // for their turn, so that the map opens on what a test looks at and none comes between a test's steps. The
        // greeters that the tests of the features meet stay on; any other is off.
        Run(std::string("greeters off except ") + GREETERS_MET);
    }

    static constexpr const char* GREETERS_MET =
        "map-lesson level-up-lesson piggy-lesson pass tourney duel sale love-tale wager race";
};

} // namespace zorbel::test
