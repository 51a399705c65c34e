#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "shell/map/worlds/MapLandscape.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zorbel {
namespace {

constexpr int SIDE = 100;
const Mat4 IN_PLACE(1);

class StripPainter : public Renderer {
public:
    std::function<void(DrawList&)> paint;

    void Draw(DrawList& list) override { paint(list); }
};
COMPONENT(StripPainter);

/// A black screen whose pixels are world units, drawn as a graphics card would and as a software rasteriser would.
class MapStripDrawing : public testing::TestWithParam<bool> {
protected:
    MapStripDrawing() {
        Screen::SetSize(SIDE, SIDE);
        Window::Device().splitBatches = GetParam();
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = SIDE / 2.f;
        camera->Owner().SetPosition({SIDE / 2, SIDE / 2, -10});
    }

    static Bitmap Picture(std::function<void(DrawList&)> paint) {
        const auto painter = SceneObject::Create("Painter")->AddComponent<StripPainter>();
        painter->paint = std::move(paint);
        Bitmap picture = Screen::Capture();
        painter->Owner().SetActive(false);
        return picture;
    }

    /// A straight road up the middle of the world, its bands in one colour and another.
    static Ref<MapRoad> StraightRoad(Color color, Color edges, Sprite mark = {}) {
        const auto owner = SceneObject::Create("Road");
        owner->SetActive(false);
        const auto road = owner->AddComponent<MapRoad>();
        road->stops = SceneObject::Create("Stops");
        road->color = color;
        road->border = road->shadow = edges;
        road->mark = std::move(mark);
        owner->SetActive(true);
        return road;
    }

    Ref<Camera> camera;
};
INSTANTIATE_TEST_SUITE_P(, MapStripDrawing, testing::Bool(),
                         [](const auto& info) { return info.param ? "Software" : "Card"; });

TEST_P(MapStripDrawing, DrawsTheSamePixelsAsItsQuadsOneByOne) {
    // Rows of pairs with slanting, uneven edges and a colour of each corner of its own, so that a quad parted along
    // its other diagonal shades otherwise; they begin `from` across and step `step` a pair.
    struct Case {
        const char* what;
        int quads;
        float from, step;
    };
    for (const auto& [what, quads, from, step] : {
             Case{"one quad", 1, 20, 60},
             Case{"two quads", 2, 10, 40},
             Case{"beyond both sides", 7, -70, 40},
             Case{"ending in view", 7, -170, 40},
             Case{"only the end of its last quad in view", 4, -260, 65},
         }) {
        SCOPED_TRACE(what);
        std::vector<Vertex> pairs;
        for (int pair = 0; pair <= quads; ++pair) {
            const float x = from + step * static_cast<float>(pair), lean = static_cast<float>(pair % 3) * 9;
            const float shade = static_cast<float>(pair) / static_cast<float>(quads);
            pairs.push_back({.position = {x + lean, 8 + lean}, .color = {shade, 0.2f, 1 - shade}});
            pairs.push_back({.position = {x - lean, 92 - lean}, .color = {1 - shade, shade, 0.5f}});
        }
        const MapStrip strip(pairs);
        const Bitmap drawn = Picture([&](DrawList& list) { strip.Draw(list, IN_PLACE); });
        const Bitmap plain = Picture([&](DrawList& list) {
            for (std::size_t i = 0; i + 3 < pairs.size(); i += 2)
                list.AddQuads({}, std::array{pairs[i], pairs[i + 1], pairs[i + 3], pairs[i + 2]}, IN_PLACE);
        });
        ASSERT_EQ(drawn.pixels.size(), plain.pixels.size());
        std::size_t lit = 0, differing = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            lit += plain.pixels[i] > 0;
            differing += std::abs(drawn.pixels[i] - plain.pixels[i]) > 2;
        }
        EXPECT_GT(lit, 20u) << "the strip is in view";
        EXPECT_EQ(differing, 0u);
    }
}

TEST_P(MapStripDrawing, ARoadsStretchesJoinWithoutAGap) {
    // Seen a unit at a time all the way up, the road is its colour along its middle.
    StraightRoad({0, 1, 0}, {0, 0, 1});
    camera->orthographicSize = 0.5f;
    for (float y = -5.5f; y <= 5.5f; y += 0.25f) {
        camera->Owner().SetPosition({0, y, -10});
        const Bitmap picture = Screen::Capture();
        for (int row = 0; row < SIDE; ++row) {
            const Color got = picture.Pixel(SIDE / 2, row);
            ASSERT_TRUE(got.g > 0.95f && got.b < 0.05f) << fmt::format("{} at row {} of {}", got.b, row, y);
        }
    }
}

TEST_P(MapStripDrawing, ARoadsEdgesFadeOutAlikeOnBothSides) {
    // Seen a thousandth of a unit to a pixel, across the outer edge on the right and then on the left.
    StraightRoad({0, 1, 0}, {0, 0, 1});
    camera->orthographicSize = 0.05f;
    const auto across = [&](float x) {
        camera->Owner().SetPosition({x, 0, -10});
        return Screen::Capture();
    };
    const Bitmap right = across(0.3f), left = across(-0.3f);
    int fading = 0;
    for (int column = 0; column < SIDE; ++column) {
        const Color got = right.Pixel(column, SIDE / 2), mirrored = left.Pixel(SIDE - 1 - column, SIDE / 2);
        fading += got.b > 0.05f && got.b < 0.95f;
        EXPECT_NEAR(got.b, mirrored.b, 0.02f) << "column " << column;
    }
    EXPECT_GE(fading, 5) << "the edge fades out over a hundredth of a unit";
}

TEST_P(MapStripDrawing, ARoadsMarkPartlyInViewIsDrawn) {
    // The view ends just short of a mark's middle, so that only its left half shows.
    const auto road = StraightRoad({0, 1, 0}, {0, 1, 0},
                                   Sprite::FromRegion(Texture(Bitmap::Filled(10, 10, {1, 0, 0})), {0, 0, 10, 10}, 100));
    camera->orthographicSize = 0.5f;
    const Vec2 mark = road->Points()[42]; // Marks stand on every fourth point from the third.
    camera->Owner().SetPosition({mark.x - 0.51f, mark.y, -10});
    const Color got = Screen::Capture().Pixel(SIDE - 1, SIDE / 2);
    EXPECT_TRUE(got.r > 0.95f && got.g < 0.05f) << fmt::format("{} {} {}", got.r, got.g, got.b);
}

} // namespace
} // namespace zorbel
