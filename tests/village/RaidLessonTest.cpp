#include "platform/ui/UiEvents.h"
#include "support/Game.h"
#include "support/Harness.h"
#include "support/ScreenRects.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// The first raid's lesson at each shape of screen: its message to tap a landmark covers neither a landmark nor the
/// hand that points at one, nor the village's card above them.
class RaidLesson : public testing::TestWithParam<Vec2i> {};

TEST_P(RaidLesson, LeavesTheLandmarksAndTheHandInView) {
    Game game(GetParam());
    game.Run("greeters off \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 130 \n start \n wait-for Buttons/Play "
             "\n wait 1 \n "
             "tap Buttons/Play \n wait 10 \n tap Tabs/Village \n wait 3 \n tap Tutorial/Safe/Top/Label \n wait 1 \n "
             "tap AttackMeter/Raid \n wait 2 \n tap 360 900 \n wait 1 \n tap RaidPurchase/Panel/Content/Raid \n "
             "wait 5 \n expect \"Tap a landmark to attack it!\"");
    const auto message = driver::Driver::FindVisible({"Tutorial/BottomRight"});
    ASSERT_EQ(message.size(), 1u);
    const Rect bubble = UiEvents::ScreenRect(*message[0]);
    for (const char* part :
         {"Root/Home", "Root/Farm", "Root/Snowman", "Root/Pond", "Tutorial/Hand/Point/Hand", "Village/Safe/Opponent"}) {
        const auto shown = driver::Driver::FindVisible({part});
        ASSERT_FALSE(shown.empty()) << part;
        const Rect rect = UiEvents::ScreenRect(*shown[0]);
        EXPECT_FALSE(bubble.Overlaps(rect)) << part << " " << Corners(rect) << " under " << Corners(bubble);
    }
    // Nothing of it takes a touch, so that a landmark's tap area reaching up under it still answers.
    const auto inMessage = [&](const SceneObject* object) {
        for (; object; object = object->Parent().Get())
            if (object == message[0].Get())
                return true;
        return false;
    };
    for (const float across : {0.1f, 0.5f, 0.9f})
        for (const float up : {0.2f, 0.5f, 0.8f}) {
            const Vec2 point(bubble.x + bubble.width * across, bubble.y + bubble.height * up);
            for (const SceneObject* object : UiEvents::ObjectsAt(point))
                EXPECT_FALSE(inMessage(object)) << object->Path() << " takes touches at " << point.x << ", " << point.y;
        }
}

INSTANTIATE_TEST_SUITE_P(, RaidLesson, testing::Values(Vec2i{1080, 1920}, Vec2i{1536, 2048}, Vec2i{1080, 2400}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zorbel::test
