#pragma once

#include "driver/Bot.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "platform/render/Camera.h"
#include "play/GameplayController.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {

/// The whole game with a level open.
class LevelTest : public testing::Test {
protected:
    /// Opens it as the player's highest level.
    void Enter(int number) {
        Prepare(number);
        driver::Bot::OpenLevel(game, number);
        level = GameplayController::Instance();
    }
    /// The same, up to the first shot.
    void Begin(int number) {
        Enter(number);
        ASSERT_TRUE(bot.WaitForTurn());
    }
    void Prepare(int highestLevel) {
        game.Start();
        LevelPlayerPrefs::SetUnlock(highestLevel);
    }
    void DoubleTap() {
        game.Tap(At(0, -1));
        game.Tap(At(0, -1));
    }
    /// The screen point of a place in the world.
    static Vec2 At(float x, float y) { return Vec2(Camera::Main()->WorldToScreenPoint({x, y, 0})); }

    Game game;
    driver::Bot bot{game, {}};
    Ref<GameplayController> level;
};

} // namespace zorbel::test
