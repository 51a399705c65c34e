#include "driver/Driver.h"
#include "driver/Script.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"
#include "platform/services/AdvertCard.h"
#include "platform/ui/UiEvents.h"
#include "play/LevelTest.h"

#include <gtest/gtest.h>

#include <string>

namespace zorbel::test {
namespace {

using Bot = LevelTest;

// An advert that opens over a level, which only a stray tap of the bot opens, ends its play at once with a message
// that says so, the card closed, rather than a wait for a turn that never comes.
TEST_F(Bot, FailsAtOnceOnAnAdvertOpenedOverTheLevel) {
    Begin(57);
    ASSERT_TRUE(AdvertCard::Open(AdvertCard::Kind::RewardedVideo, "test", {}, {}));
    const double opened = Time::Real();
    try {
        bot.WaitForTurn();
        ADD_FAILURE() << "the bot waited on under the advert";
    } catch (const driver::CommandFailed& failure) {
        EXPECT_NE(std::string(failure.what()).find("an advert opened over the level"), std::string::npos)
            << failure.what();
    }
    EXPECT_FALSE(AdvertCard::Current());
    EXPECT_LE(Time::Real() - opened, AdvertCard::COUNTDOWN_SECONDS + 1);
}

/// Moves and sizes a control so that it stands over that rectangle of the screen.
void Cover(SceneObject& control, const Rect& screen) {
    RectTransform& rect = *control.Rect();
    const float pixels = UiEvents::ScreenRect(control).width / rect.Size().x;
    rect.SetSize(screen.Size() / pixels);
    const Rect now = UiEvents::ScreenRect(control);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (screen.Center() - now.Center()) / pixels);
}

// A control that covers the point the bot would tap to shoot is not pressed: the play ends with a message naming it.
// Two controls cover every shot but those close to straight up, leaving the point above the cannon and the cannon
// itself clear, which the bot looks at to know that it is its turn.
TEST_F(Bot, RefusesToShootThroughAControlOverTheBoard) {
    // How far from the cannon, in the world, the bot taps to aim.
    constexpr float REACH = 1.6f;
    Begin(57);
    const Vec2 cannon = Vec2(Camera::Main()->WorldToScreenPoint(level->LoadedBubblePos()));
    const Vec2 up = Vec2(Camera::Main()->WorldToScreenPoint(level->LoadedBubblePos() + Vec3(0, REACH, 0)));
    const float reach = up.y - cannon.y;
    const Rect right{cannon.x + 0.1f * reach, cannon.y + 0.05f * reach, 2 * reach, 0.9f * reach};
    const Rect left{cannon.x - 2.1f * reach, right.y, right.width, right.height};
    const auto pause = driver::Driver::FindVisible({"Header/Pause"}),
               bomb = driver::Driver::FindVisible({"Bomb/Button"});
    ASSERT_FALSE(pause.empty() || bomb.empty());
    Cover(*pause[0], right);
    Cover(*bomb[0], left);
    EXPECT_NEAR(UiEvents::ScreenRect(*pause[0]).x, right.x, 1);
    try {
        bot.Play();
        ADD_FAILURE() << "the bot played on through the controls, " << bot.ShotsUsed() << " shots";
    } catch (const driver::CommandFailed& failure) {
        EXPECT_NE(std::string(failure.what()).find("which covers the board"), std::string::npos) << failure.what();
    }
    EXPECT_FALSE(level->gamePaused);
}

} // namespace
} // namespace zorbel::test
