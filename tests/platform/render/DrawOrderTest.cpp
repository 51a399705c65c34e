/*
 * Checks which renderer ends up in front when different kinds overlap, and that a frame drawn into
 * a larger window gains detail. The fixture stacks one renderer of each kind over the middle of
 * the screen, each in a colour of its own, so a test can change layers, orders or depth and then
 * read the winner from one captured pixel. Its tests run twice, with the device's batches split
 * and not.
 */
#include "platform/animation/Skeleton.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

using test::Spawn;

constexpr int SIDE = 100;

/// A black screen whose pixels are world units, and on it one of each kind of renderer, all over the middle. Drawn as
/// a graphics card would and as a software rasteriser would.
class DrawOrder : public testing::TestWithParam<bool> {
protected:
    struct Kind {
        const char* name;
        Color color;
        Ref<Renderer> renderer;
    };

    DrawOrder() {
        Screen::SetSize(SIDE, SIDE);
        Window::Device().splitBatches = GetParam();
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        // Half the view's height in units: 50 each way from a camera at (50, 50) shows 0 to 100,
        // one unit to a pixel.
        camera->orthographicSize = SIDE / 2.f;
        camera->Owner().SetPosition({SIDE / 2, SIDE / 2, -10});
        camera->Owner().tag = "MainCamera";

        // At scale 240 one art pixel is one unit, so the 30 pixel square covers 35 to 65 and with
        // it the middle.
        const auto sprite = Spawn("{at: [50, 50], scale: 240, SpriteRenderer: {color: '#ff0000'}}");
        sprite->GetComponent<SpriteRenderer>()->sprite = Sprite(Texture(Bitmap::Filled(30, 30, Color::White())));
        const auto figure = Spawn("{at: [50, 50], scale: 240, Skeleton: {color: '#00ff00', data: {prefix: fx_, bones: "
                                  "{body: {sprite: dot}}, animations: {Idle: {length: 1}}}}}");
        const auto sparks = Spawn("{at: [50, 50], scale: 240, ParticleSystem: {burst: 1, lifetime: 99, speed: 0, size: "
                                  "40, sprites: [fx_dot], color: '#0000ff'}}");
        const auto comet = SceneObject::Create("Comet");
        const auto trail = comet->AddComponent<TrailRenderer>();
        trail->startWidth = trail->endWidth = 30;
        trail->startColor = trail->endColor = {1, 1, 0};
        const auto caption = Spawn("{at: [50, 50], scale: 240, size: 100, Label: {text: I, size: 90, fit: false, "
                                   "color: '#00ffff'}, WorldLabel: {}}");
        const auto board = Spawn("{at: [50, 50], size: 30, Canvas: {mode: World}, Image: {color: '#ff00ff'}}");
        // The trail exists only where its object has been, so the comet crosses the middle, from
        // 30 to 70, with a frame run at each stop.
        for (int x = 30; x <= 70; x += 10) {
            comet->SetPosition({x, 50, 0});
            test::RunFrames();
        }
        kinds = {{"sprite", {1, 0, 0}, sprite->GetComponent<Renderer>()},
                 {"skeleton", {0, 1, 0}, figure->GetComponent<Renderer>()},
                 {"particles", {0, 0, 1}, sparks->GetComponent<Renderer>()},
                 {"trail", {1, 1, 0}, comet->GetComponent<Renderer>()},
                 {"world text", {0, 1, 1}, caption->GetComponent<Renderer>()},
                 {"canvas", {1, 0, 1}, board->GetComponent<Renderer>()}};
    }

    /// The kind whose colour is nearest to that of the pixel, or "nothing".
    std::string Topmost(Vec2i pixel = {SIDE / 2, SIDE / 2}) const {
        // Bitmap rows count from the top and world y from the bottom, hence the flip.
        const Color seen = Screen::Capture().Pixel(pixel.x, SIDE - 1 - pixel.y);
        std::string nearest = "nothing";
        // Any two of the kinds' colours, and each of them and black, lie at least 1 apart, so at
        // most one kind can be within 0.5 of a pixel, and a black one stays "nothing".
        float least = 0.5f;
        for (const Kind& kind : kinds) {
            const float distance =
                Distance(Vec3(seen.r, seen.g, seen.b), Vec3(kind.color.r, kind.color.g, kind.color.b));
            if (distance < least)
                std::tie(least, nearest) = std::pair(distance, kind.name);
        }
        return nearest;
    }

    // In the order of their making, which the tests rely on: the last is the canvas, the youngest.
    std::vector<Kind> kinds;
};

INSTANTIATE_TEST_SUITE_P(, DrawOrder, testing::Bool(),
                         [](const auto& info) { return info.param ? "Software" : "Card"; });

TEST_P(DrawOrder, EveryKindOfRendererSortsAmongTheOthersByLayerThenOrder) {
    for (Kind& kind : kinds)
        ASSERT_TRUE(kind.renderer) << kind.name;
    // Among equals the youngest, made last, is in front, unless it is further back.
    for (Kind& kind : kinds)
        kind.renderer->SetSortingLayerName("Default");
    EXPECT_EQ(Topmost(), "canvas");
    // The camera looks from z -10, so z 1 is further away than the others at 0, and the next
    // youngest takes the front.
    kinds.back().renderer->Owner().SetPosition({50, 50, 1});
    EXPECT_EQ(Topmost(), "world text");
    // The canvas still lies further back here, so its turn also shows that a higher order
    // outweighs depth.
    for (const Kind& top : kinds) {
        for (Kind& kind : kinds)
            kind.renderer->sortingOrder = &kind == &top ? 1 : 0;
        EXPECT_EQ(Topmost(), top.name);
    }
    // The one in the front layer gets the lowest order and the rest the highest, so a sort that
    // looked at order before layer would fail.
    for (const Kind& top : kinds) {
        for (Kind& kind : kinds) {
            kind.renderer->SetSortingLayerName(&kind == &top ? "Foreground" : "Board");
            kind.renderer->sortingOrder = &kind == &top ? -100 : 100;
        }
        EXPECT_EQ(Topmost(), top.name);
    }
}

TEST(WindowDrawing, AWindowLargerThanTheScreenGetsASharperPictureOfIt) {
    Screen::SetSize(SIDE, SIDE);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = SIDE / 2.f;
    camera->Owner().SetPosition({SIDE / 2, SIDE / 2, -10});
    // Scaled by 24000 / 240 and 12000 / 240, the single pixel becomes 100 by 50 units: the
    // screen's whole width, and from 25.2 to 75.2 in height.
    const auto sprite = Spawn("{at: [50, 50.2], scale: [24000, 12000], SpriteRenderer: {}}");
    sprite->GetComponent<SpriteRenderer>()->sprite = Sprite(Texture(Bitmap::Filled(1, 1, Color::White())));

    // Three window pixels to one of the screen, with bars at the sides.
    const Rect shown = Window::FitScreen({500, 300});
    ASSERT_EQ(shown, (Rect{100, 0, 300, 300}));
    const Bitmap picture = Window::Device().Capture(500, 300, [&] { Graphics::DrawFrame(shown); });
    const auto white = [&](int x, int y) { return picture.Pixel(x, picture.height - 1 - y).r > 0.5f; };
    // The sprite's top lies at 75.2 screen pixels, 225.6 window pixels: between two screen pixels.
    EXPECT_TRUE(white(250, 225));
    EXPECT_FALSE(white(250, 226));
    // The sprite fills the screen's width, so its sides fall on the bars' edges: columns 100 to
    // 399 are the picture.
    EXPECT_FALSE(white(99, 100));
    EXPECT_TRUE(white(100, 100));
    EXPECT_TRUE(white(399, 100));
    EXPECT_FALSE(white(400, 100));
}

} // namespace
} // namespace zorbel
