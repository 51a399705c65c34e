#pragma once

#include "driver/Driver.h"
#include "support/Harness.h"

namespace zorbel::test {

/// The whole game under the driver, for a test that mixes commands with checks of its own:
/// `Game game; game.Run("start \n wait-for Play"); EXPECT_EQ(...)`.
class Game : public driver::Driver {
public:
    explicit Game(Vec2i size = {720, 1280})
        : Driver({.game = {.dataFolder = DataFolder(), .size = size, .seed = 1, .window = false, .locale = "en_US"}}) {}
};

} // namespace zorbel::test
