/*
 * Plays a level through fed touch input and checks aiming, shooting, swapping and pausing. The
 * fixture's helpers feed a press, move or release and then run the game for a while, so that the
 * level has handled the input before a check reads its arrow or its flying bubbles. Tests begin a
 * level first, because the helpers read its state directly.
 */
#include "board/aim/ArrowController.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelSetting.h"
#include "platform/input/Input.h"
#include "play/LevelTest.h"
#include "play/scene/GameSceneController.h"

namespace zorbel::test {
namespace {

class Aiming : public LevelTest {
protected:
    void BeginWithDragAim() {
        game.Start();
        // Changed before the level begins, so that the level opens in drag aim with its line
        // already shown.
        QelSetting::Instance()->userSetting.tapToShoot = false;
        Begin(10);
    }
    // The finger stays down afterwards; a Lift has to end the touch.
    void Hold(Vec2 point, double seconds) {
        InputFeed::Press(point);
        game.RunSeconds(seconds);
    }
    void Slide(Vec2 point) {
        InputFeed::Move(point);
        game.RunFrames(2);
    }
    void Lift(Vec2 point) {
        InputFeed::Release(point);
        game.RunFrames(2);
    }
    float Angle() const { return level->_shootArrow->Owner().LocalAngle(); }
    bool IsAimShown() const { return level->_shootArrow->Owner().IsActive(); }
    bool HasShot() const { return !level->_flyingBubbles.empty(); }
};

TEST_F(Aiming, FollowsTheFingerAndShootsOnReleaseUnlessItLeavesTheField) {
    Begin(10);
    Hold(At(1, -1.2f), 0.1);
    EXPECT_NEAR(Angle(), 45, 0.5);
    Slide(At(-1.5f, -2.6f));
    EXPECT_FALSE(IsAimShown());
    Lift(At(-1.5f, -2.6f));
    EXPECT_FALSE(HasShot());

    game.Tap(At(0, -1));
    ASSERT_TRUE(HasShot());
    const auto shot = level->_flyingBubbles[0];
    EXPECT_NEAR(shot->velocity.y, 0.22, 1e-3);
    // One step of its speed a frame, whoever else looks at the flight.
    const float height = shot->Owner().Position().y;
    game.RunFrames(1);
    EXPECT_NEAR(shot->Owner().Position().y - height, 0.22, 1e-3);
    // The controller's own step moves it as far again, without a frame.
    level->UpdateFlyingBubbles();
    EXPECT_NEAR(shot->Owner().Position().y - height, 0.44, 1e-3);
}

TEST_F(Aiming, BelowTheCannonNeedsAHoldAndIsMirrored) {
    Begin(10);
    const Vec2 lowerRight = At(1.6f, -2.6f);
    // Half a second is too short for the lower area, while 0.8 s is enough. The touch is right of
    // the cannon, yet the shot goes left.
    Hold(lowerRight, 0.5);
    Lift(lowerRight);
    EXPECT_FALSE(HasShot());

    Hold(lowerRight, 0.8);
    EXPECT_TRUE(IsAimShown());
    Lift(lowerRight);
    ASSERT_TRUE(HasShot());
    EXPECT_LT(level->_flyingBubbles[0]->velocity.x, 0);
}

TEST_F(Aiming, ByDragTurnsTheLineAndShootsOnlyOnAShortTap) {
    BeginWithDragAim();
    EXPECT_TRUE(IsAimShown());
    // A sweep to the right that would take the line below zero.
    Hold(At(-2, -1.8f), 0.3);
    Slide(At(2, -1.8f));
    Lift(At(2, -1.8f));
    // The sweep ends at the fan's lower limit of 32, not below it.
    EXPECT_NEAR(Angle(), 32, 0.01);
    EXPECT_FALSE(HasShot());

    // The lower area still answers after that first touch.
    Hold(At(-1.5f, -2.3f), 0.8);
    Slide(At(-1.5f, -2.9f));
    Lift(At(-1.5f, -2.9f));
    EXPECT_GT(Angle(), 45);

    game.Tap(At(-1, 0));
    ASSERT_TRUE(HasShot());
    // The tap is on the left but the shot goes right: a tap fires along the line as the drags left
    // it.
    EXPECT_GT(level->_flyingBubbles[0]->velocity.x, 0);
    EXPECT_EQ(bot.Play(), driver::Bot::Outcome::Won);
}

TEST_F(Aiming, SwapsForFreeAndStandsStillWhilePaused) {
    Begin(10);
    const auto loaded = level->_loadedBubble, waiting = level->_waitingBubble;
    const int balls = level->RealRemaingBubble();
    bot.Swap();
    ASSERT_TRUE(bot.WaitForTurn());
    EXPECT_TRUE(level->_loadedBubble == waiting && level->_waitingBubble == loaded);
    EXPECT_EQ(level->RealRemaingBubble(), balls);

    game.Tap(At(0, -1));
    level->gameSceneController->PauseGame(true);
    // After the swap this is the bubble that was shot, so it is caught in mid-flight.
    const Vec3 position = waiting->Owner().Position();
    game.RunSeconds(1);
    EXPECT_EQ(waiting->Owner().Position(), position);
    level->gameSceneController->PauseGame(false);
    ASSERT_TRUE(bot.WaitForTurn());
    // The shot counts as a ball played; the swap does not.
    EXPECT_EQ(level->ballCounter, 1);
}

} // namespace
} // namespace zorbel::test
