#include "platform/animation/Skeleton.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiSnapshot.h"
#include "support/Game.h"
#include "support/Harness.h"
#include "support/ScreenRects.h"
#include "village/home/VillageEnvironment.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(VillageCamera, SeesTheWidthOf916UntilTheScreenIsMoreThanTwiceAsTallAsWide) {
    constexpr float ERROR = 0.25f;
    const struct {
        Vec2 screen;
        float size;
    } cases[] = {{{1080, 2400}, 5.625f},
                 {{1080, 2160}, 5.625f - ERROR},
                 {{1080, 1920}, 5 - ERROR},
                 {{1536, 2048}, 3.75f - ERROR}};
    for (const auto& [screen, size] : cases)
        EXPECT_FLOAT_EQ(CameraOrthoCtrl::OrthographicSizeFor(screen, ERROR), size) << screen.x << "x" << screen.y;
}

TEST(VillageCamera, WidensTheGroundToTheWidthItSeesOnScreensBroaderThan916) {
    EXPECT_FALSE(WorldScaleCtrl::ScaleFor(0.5625f, 5, 1));
    EXPECT_FALSE(WorldScaleCtrl::ScaleFor(0.45f, 5.625f, 1));
    ASSERT_TRUE(WorldScaleCtrl::ScaleFor(0.75f, 3.75f, 0.2f));
    EXPECT_FLOAT_EQ(*WorldScaleCtrl::ScaleFor(0.75f, 3.75f, 0.2f), 0.2f * 0.75f * 3.75f * 2);
}

/// The rectangle on the screen of a figure with all the room its animation takes.
Rect FigureRect(SceneObject& figure) {
    const auto skeleton = figure.GetComponent<Skeleton>();
    const Rect now = skeleton->PoseBounds(), moves = skeleton->MotionBounds();
    const Rect pose =
        moves.width > 0 ? Rect::FromCorners(glm::min(now.Min(), moves.Min()), glm::max(now.Max(), moves.Max())) : now;
    const Canvas* canvas = Canvas::Of(figure);
    return UiSnapshot::Region{pose, figure.WorldMatrix(), canvas ? canvas->ViewCamera() : Camera::Main().Get()}
        .ScreenRect();
}

/// Opens the village page of a player whose landmarks are built up.
constexpr const char* OPEN_BUILT_VILLAGE =
    "greeters off \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 130 \n start \n wait-for Buttons/Play \n"
    "wait 1 \n village 500 3 4 \n tap Buttons/Play \n wait 10 \n tap Tabs/Village \n wait 3";

/// The village page at each shape of screen, as its camera sees it.
class VillagePage : public testing::TestWithParam<Vec2i> {};

TEST_P(VillagePage, ShowsEveryLandmarkWholeBetweenItsBars) {
    const Vec2i size = GetParam();
    Game game(size);
    game.Run(OPEN_BUILT_VILLAGE);
    const auto view = SceneObject::FindComponent<CameraOrthoCtrl>();
    ASSERT_TRUE(view);
    const auto camera = view->Owner().GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize, CameraOrthoCtrl::OrthographicSizeFor(Vec2(size), view->errorValue));

    const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const Rect top = ShownRect("Village/Safe/NameBoard"), card = ShownRect("Village/Safe/TopBar"),
               meter = ShownRect("Village/Safe/AttackMeter");
    ASSERT_GT(top.height, 0);
    ASSERT_GT(card.height, 0);
    ASSERT_GT(meter.height, 0);
    for (const char* landmark : {"Root/Home", "Root/Farm", "Root/Snowman", "Root/Pond"}) {
        const auto shown = driver::Driver::FindVisible({landmark});
        ASSERT_FALSE(shown.empty()) << landmark;
        const Rect rect = UiEvents::ScreenRect(*shown[0]->Find("Sprite"));
        EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max())) << landmark << " " << Corners(rect);
        for (const Rect& other : {top, card, meter})
            EXPECT_FALSE(rect.Overlaps(other)) << landmark << " " << Corners(rect) << " under " << Corners(other);
    }

    // The village stands as its camera sees it: the landmarks as far apart on the screen as their places, in the
    // camera's units, take up of the height that it sees.
    const auto home = driver::Driver::FindVisible({"Root/Home"}), pond = driver::Driver::FindVisible({"Root/Pond"});
    const Vec2 apart = Vec2(pond[0]->LocalPosition() - home[0]->LocalPosition()) / VillageView::UNITS_PER_WORLD_UNIT *
                       (static_cast<float>(size.y) / (2 * camera->orthographicSize));
    const Rect from = UiEvents::ScreenRect(*home[0]), to = UiEvents::ScreenRect(*pond[0]);
    EXPECT_NEAR(to.Center().x - from.Center().x, apart.x, 1);
    EXPECT_NEAR(to.Center().y - from.Center().y, apart.y, 1);
}

// The tour's first message stands clear of the village's card, name board and back button, its text centred in it.
TEST_P(VillagePage, HasTheToursMessageUnderItsBarsWithItsTextCentred) {
    const Vec2i size = GetParam();
    Game game(size);
    game.Run("greeters off \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 130 \n start \n wait-for Buttons/Play \n"
             "wait 1 \n tap Buttons/Play \n wait 10 \n tap Tabs/Village \n wait 3 \n"
             "expect \"Low on gems? Beat levels or raid a village for more.\"");
    const Rect message = ShownRect("Tutorial/Safe/Top"), label = ShownRect("Tutorial/Safe/Top/Label");
    ASSERT_GT(message.width, 0);
    for (const char* bar : {"Village/Safe/NameBoard", "Village/Safe/TopBar", "Village/Safe/Back"}) {
        const Rect rect = ShownRect(bar);
        ASSERT_GT(rect.width, 0) << bar;
        EXPECT_FALSE(message.Overlaps(rect)) << bar << " " << Corners(rect) << " under " << Corners(message);
    }
    EXPECT_NEAR(label.x + label.width / 2, message.x + message.width / 2, 1);

    // The penguin beside it stands clear of the back button, whatever its wave reaches.
    const auto top = driver::Driver::FindVisible({"Tutorial/Safe/Top"});
    ASSERT_FALSE(top.empty());
    const auto penguin = top[0]->Find("Host");
    ASSERT_TRUE(penguin);
    const Rect figure = FigureRect(*penguin), back = ShownRect("Village/Safe/Back");
    ASSERT_GT(figure.width, 0);
    EXPECT_FALSE(figure.Overlaps(back)) << Corners(figure) << " over the back button " << Corners(back);
}

// The tour's message in the build pop-up leaves its title, its tabs and its close button in view.
TEST_P(VillagePage, HasTheBuildPopUpsTitleTabsAndCloseClearOfTheToursMessage) {
    Game game(GetParam());
    game.Run("greeters off \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 130 \n start \n wait-for Buttons/Play \n"
             "wait 1 \n tap Buttons/Play \n wait 10 \n tap Tabs/Village \n wait 3 \n tap Tutorial/Safe/Top/Label \n "
             "wait 1 \n"
             "tap Root/Home/ClickCanvas \n wait 2 \n expect \"Tap Upgrade to build with your gems.\"");
    const Rect message = ShownRect("Tutorial/Safe/Top");
    ASSERT_GT(message.width, 0);
    for (const char* part : {"BuildPopUp/Panel/Ribbon", "BuildPopUp/Panel/Tabs", "BuildPopUp/Panel/Close"}) {
        const Rect rect = ShownRect(part);
        ASSERT_GT(rect.width, 0) << part;
        EXPECT_FALSE(message.Overlaps(rect)) << part << " " << Corners(rect) << " under " << Corners(message);
    }
}

INSTANTIATE_TEST_SUITE_P(, VillagePage, testing::Values(Vec2i{1080, 1920}, Vec2i{1536, 2048}, Vec2i{1080, 2400}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

// The ground reaches both sides of the screen at every shape; on a screen broader than 9:16 it is widened to the width
// that the village's camera sees, by that camera's half height, and is left as drawn otherwise.
class VillageGround : public testing::TestWithParam<Vec2i> {};

TEST_P(VillageGround, ReachesBothSidesWidenedByWhatTheVillagesCameraSees) {
    const Vec2i size = GetParam();
    Game game(size);
    game.Run(OPEN_BUILT_VILLAGE);
    const auto widener = SceneObject::FindComponent<WorldScaleCtrl>();
    const auto view = SceneObject::FindComponent<CameraOrthoCtrl>();
    ASSERT_TRUE(widener && view);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float seen = view->Owner().GetComponent<Camera>()->orthographicSize;
    const float scale = aspect > 0.5625f ? widener->baseScaleMultiplier * aspect * seen * 2 : 1;
    EXPECT_FLOAT_EQ(widener->Owner().LocalScale().x, scale);
    for (const char* layer : {"Layers/Sky", "Layers/Far", "Layers/Mid", "Layers/Near"}) {
        const Rect rect = ShownRect(layer);
        EXPECT_TRUE(rect.Min().x <= 0 && rect.Max().x >= static_cast<float>(size.x)) << layer << " " << Corners(rect);
    }
}

INSTANTIATE_TEST_SUITE_P(, VillageGround, testing::Values(Vec2i{1080, 1920}, Vec2i{1280, 1920}, Vec2i{1536, 2048}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zorbel::test
