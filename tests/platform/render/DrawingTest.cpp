#include "platform/render/Box.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureData.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "support/Harness.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <zstd.h>

#include <malloc.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <tuple>

namespace zorbel {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, WHITE = Color::White(), BLACK = Color::Black();
constexpr int SIDE = 100;
constexpr Rect WHOLE{0, 0, SIDE, SIDE};
const Mat4 IN_PLACE(1);

class Painter : public Renderer {
public:
    std::function<void(DrawList&)> paint;
    bool overlay = false;

    void Draw(DrawList& list) override { paint(list); }
    bool IsOverlay() const override { return overlay; }
};
COMPONENT(Painter);

Sprite SpriteOf(Color color, int side = 1) {
    return Sprite(Texture(Bitmap::Filled(side, side, color)));
}

/// `count` slivers 0.4 wide side by side, each of two triangles, in colours and alphas that change from one to the
/// next.
std::pair<std::vector<Vertex>, std::vector<std::uint16_t>> Slivers(int count) {
    std::vector<Vertex> pairs;
    std::vector<std::uint16_t> triangles;
    for (int i = 0; i <= count; ++i) {
        const float x = 5 + 0.9f * static_cast<float>(i), fade = static_cast<float>(i % 7) / 7;
        pairs.push_back({.position = {x, 10}, .color = {1, fade, 1 - fade, 0.3f + 0.7f * fade}});
        pairs.push_back({.position = {x + 0.4f, 90}, .color = {fade, 1, 0.5f, 1 - 0.6f * fade}});
        if (i < count) {
            const auto at = static_cast<std::uint16_t>(2 * i);
            triangles.insert(triangles.end(),
                             {at, static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(at + 3), at,
                              static_cast<std::uint16_t>(at + 3), static_cast<std::uint16_t>(at + 2)});
        }
    }
    return {std::move(pairs), std::move(triangles)};
}

/// Its left half is `left`, its right half `right`.
Sprite Halves(Color left, Color right) {
    Bitmap bitmap = Bitmap::Filled(40, 40, left);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            bitmap.SetPixel(x, y, right);
    return Sprite(Texture(bitmap));
}

/// A black screen whose pixels are world units, drawn as a graphics card would and as a software rasteriser would.
class Drawing : public testing::TestWithParam<bool> {
protected:
    struct Spot {
        int x, y; // From the bottom left.
        Color color;
    };

    Drawing() {
        Screen::SetSize(SIDE, SIDE);
        Window::Device().splitBatches = GetParam();
        camera = AddCamera();
    }

    static Ref<Camera> AddCamera() {
        const auto added = SceneObject::Create("Camera")->AddComponent<Camera>();
        added->orthographicSize = SIDE / 2.f;
        added->Owner().SetPosition({SIDE / 2, SIDE / 2, -10});
        return added;
    }

    static Ref<Painter> Paint(std::function<void(DrawList&)> paint) {
        const auto painter = SceneObject::Create("Painter")->AddComponent<Painter>();
        painter->paint = std::move(paint);
        return painter;
    }

    static Ref<Painter> Fill(Color color, Rect area = WHOLE) {
        return Paint([=](DrawList& list) { list.AddStretched({}, area, IN_PLACE, color); });
    }

    static testing::AssertionResult Shows(const std::vector<Spot>& spots) {
        const Bitmap picture = Screen::Capture();
        for (const auto& [x, y, wanted] : spots) {
            const Color got = picture.Pixel(x, SIDE - 1 - y);
            if (Distance(Vec3(got.r, got.g, got.b), Vec3(wanted.r, wanted.g, wanted.b)) > 0.03f || got.a != 1)
                return testing::AssertionFailure()
                       << fmt::format("({}, {}) is {} {} {} {}", x, y, got.r, got.g, got.b, got.a);
        }
        return testing::AssertionSuccess();
    }

    Ref<Camera> camera;
};
INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Bool(), [](const auto& info) { return info.param ? "Software" : "Card"; });

TEST_P(Drawing, SortsByLayerThenOrderThenDepthThenAge) {
    const auto red = Fill(RED);
    const auto green = Fill(GREEN);
    EXPECT_TRUE(Shows({{50, 50, GREEN}}));
    green->Owner().SetPosition({0, 0, 1});
    EXPECT_TRUE(Shows({{50, 50, RED}}));
    green->sortingOrder = 1;
    EXPECT_TRUE(Shows({{50, 50, GREEN}}));
    red->SetSortingLayerName("UI");
    EXPECT_TRUE(Shows({{50, 50, RED}}));
    red->Owner().SetActive(false);
    EXPECT_TRUE(Shows({{50, 50, GREEN}}));
    red->Owner().SetActive(true);
    EXPECT_TRUE(Shows({{50, 50, RED}}));
}

TEST(DrawingOrder, RenderersMadeDestroyedAndMovedInAnyOrderAreDrawnAsAFullSortWouldHaveThem) {
    std::vector<const Renderer*> drawn;
    std::vector<Ref<Painter>> painters;
    std::mt19937 random(35);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto make = [&] {
        const auto painter = SceneObject::Create("Painter")->AddComponent<Painter>();
        painter->paint = [&drawn, self = painter.Get()](DrawList&) { drawn.push_back(self); };
        painter->sortingLayer = pick(2) ? SortingLayer::Default : SortingLayer::UI;
        painter->sortingOrder = pick(3);
        painter->Owner().SetPosition({0, 0, static_cast<float>(pick(3) - 1)});
        painters.push_back(painter);
    };
    SceneObject::Create("Camera")->AddComponent<Camera>();
    for (int i = 0; i < 40; ++i)
        make();
    for (int frame = 0; frame < 60; ++frame) {
        // Most frames make, destroy or move a few renderers; one makes many, the next destroys more of them than are
        // kept count of, and the next makes many again, in their memory.
        if (frame == 20)
            for (int i = 0; i < 300; ++i)
                make();
        if (frame == 21)
            for (int i = 0; i < 280; ++i) {
                DestroyNow(&painters.back()->Owner());
                painters.pop_back();
            }
        if (frame == 22)
            for (int i = 0; i < 300; ++i)
                make();
        for (int i = 0, changes = pick(4); i < changes; ++i) {
            const int which = pick(static_cast<int>(painters.size()));
            switch (pick(5)) {
            case 0: make(); break;
            case 1:
                DestroyNow(&painters[which]->Owner());
                painters.erase(painters.begin() + which);
                make();
                break;
            case 2: painters[which]->Owner().SetActive(!painters[which]->Owner().IsActiveSelf()); break;
            case 3: painters[which]->sortingOrder = pick(3); break;
            default: painters[which]->Owner().SetPosition({0, 0, static_cast<float>(pick(3) - 1)});
            }
        }
        std::vector<const Painter*> wanted;
        for (const auto& painter : painters)
            if (painter->IsActiveAndEnabled())
                wanted.push_back(painter.Get());
        std::ranges::sort(wanted, {}, [](const Painter* painter) {
            return std::tuple(painter->sortingLayer, painter->sortingOrder, -painter->Owner().Position().z,
                              painter->Serial());
        });
        // The frame's end lets go of those destroyed, whose memory the next made may take.
        test::RunFrames();
        drawn.clear();
        Graphics::MeasureFrame();
        ASSERT_TRUE(std::ranges::equal(drawn, wanted)) << "frame " << frame;
    }
}

TEST_P(Drawing, MaterialsShadeAsDescribed) {
    const struct {
        const char* name;
        Material material;
        std::vector<Spot> spots;
    } cases[] = {
        {"tint", {.tint = {1, 1, 1, 0.5f}}, {{50, 50, {0.5f, 0, 0.5f}}}},
        {"grey", {.grey = 1}, {{50, 50, {0.3f, 0.3f, 0.3f}}}},
        {"flash", {.flash = 0.5f}, {{50, 50, {1, 0.5f, 0.5f}}}},
        {"additive", {.additive = true}, {{50, 50, {1, 0, 1}}}},
        {"fill", {.fill = 0.3f}, {{50, 27, RED}, {50, 33, {0.09f, 0.09f, 0.09f}}}},
        {"blend",
         {.blendTexture = Halves(Color::Clear(), GREEN), .blendOffset = {0.25f, 0}},
         {{15, 50, RED}, {35, 50, GREEN}, {95, 50, GREEN}}},
        {"cut-out", {.cutOut = {20, 20, 60, 60}}, {{50, 50, BLUE}, {22, 50, BLUE}, {22, 22, RED}, {10, 50, RED}}},
    };
    camera->backgroundColor = BLUE;
    for (const auto& each : cases) {
        const auto painter =
            Paint([&](DrawList& list) { list.AddStretched(SpriteOf(RED), WHOLE, IN_PLACE, WHITE, each.material); });
        EXPECT_TRUE(Shows(each.spots)) << each.name;
        DestroyNow(&painter->Owner());
    }
}

TEST_P(Drawing, KindsWarmedUpAheadAreThoseThatLaterFramesDrawAndTheFramesThatWarmThemShowNothingOfThem) {
    // Greyed art filled in part, as it is and tinted.
    constexpr std::uint8_t GREYED_AND_FILLED = Shading::RECOLOR | Shading::FILL;
    camera->backgroundColor = BLUE;
    const Bitmap plain = Screen::Capture();
    GraphicsDevice& device = Window::Device();
    const int made = device.ProgramsMade();
    Graphics::WarmUp({{GREYED_AND_FILLED, true}, {GREYED_AND_FILLED, false}});
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Screen::Capture().pixels, plain.pixels) << "frame " << frame;
    const int warmed = device.ProgramsMade();
    EXPECT_EQ(warmed, made + (GetParam() ? 2 : 0)) << "one a frame, on a software rasteriser alone";

    const Material greyedAndFilled{.grey = 1, .fill = 0.5f};
    Paint([&](DrawList& list) {
        list.AddStretched(SpriteOf(RED), {0, 0, 50, SIDE}, IN_PLACE, WHITE, greyedAndFilled);
        list.AddStretched(SpriteOf(RED), {50, 0, 50, SIDE}, IN_PLACE, {1, 1, 1, 0.5f}, greyedAndFilled);
    });
    EXPECT_TRUE(
        Shows({{25, 20, {0.3f, 0.3f, 0.3f}}, {25, 80, {0.09f, 0.09f, 0.09f}}, {75, 20, {0.15f, 0.15f, 0.65f}}}));
    if (GetParam())
        EXPECT_EQ(device.ProgramsMade(), warmed) << "the frame found its kinds made";
}

// A software rasteriser keeps the built-in functions that its compiler reads each shader against, some 6.6 MB, until
// it is told to let go of them, and reads them again for the next program.
TEST_P(Drawing, TheCompilersOwnMemoryGoesOnceTheKindsWarmedUpAreMadeAndAfterEachProgramMadeLater) {
    if (!GetParam())
        GTEST_SKIP() << "a graphics card warms up nothing";
    constexpr std::size_t COMPILER_BYTES = 4 << 20;
    const auto inUse = [] { return mallinfo2().uordblks; };
    camera->backgroundColor = BLUE;
    Screen::Capture();
    GraphicsDevice& device = Window::Device();
    const int made = device.ProgramsMade();
    constexpr std::uint8_t CUT_OUT_AND_FILLED = Shading::CUT_OUT | Shading::FILL;
    Graphics::WarmUp({{CUT_OUT_AND_FILLED, true}, {CUT_OUT_AND_FILLED, false}});
    Screen::Capture();
    ASSERT_EQ(device.ProgramsMade(), made + 1);
    const std::size_t warming = inUse();
    Screen::Capture();
    ASSERT_EQ(device.ProgramsMade(), made + 2);
    EXPECT_LE(inUse() + COMPILER_BYTES, warming) << "let go of with the last kind";

    // A kind that nothing warmed up.
    Paint([&](DrawList& list) { list.AddStretched(SpriteOf(RED), WHOLE, IN_PLACE, WHITE, {.grey = 1}); });
    const std::size_t before = inUse();
    EXPECT_TRUE(Shows({{50, 50, {0.3f, 0.3f, 0.3f}}}));
    EXPECT_EQ(device.ProgramsMade(), made + 3);
    EXPECT_LT(inUse(), before + COMPILER_BYTES) << "read again for it and let go of after";
}

TEST_P(Drawing, ShapesOfOnePictureBlendedWithOthersEachShowTheirOwn) {
    // Both halves draw the same picture, so only the pictures that they blend with part their runs.
    const Sprite red = SpriteOf(RED), green = SpriteOf(GREEN), white = SpriteOf(WHITE);
    Paint([&](DrawList& list) {
        list.AddStretched(red, {0, 0, 50, SIDE}, IN_PLACE, WHITE, {.blendTexture = green});
        list.AddStretched(red, {50, 0, 50, SIDE}, IN_PLACE, WHITE, {.blendTexture = white});
    });
    EXPECT_TRUE(Shows({{25, 50, GREEN}, {75, 50, WHITE}}));
}

TEST_P(Drawing, ClipsNestTurnAndRound) {
    Paint([](DrawList& list) {
        const Mat4 mirrored = glm::scale(glm::translate(IN_PLACE, {50, 50, 0}), {-1, 1, 1});
        list.PushClip({-40, -40, 80, 80}, mirrored, 40);
        list.AddStretched({}, WHOLE, IN_PLACE, RED);
        list.PushClip({0, -100, 200, 200}, glm::rotate(mirrored, PI / 4, {0, 0, 1}));
        list.AddStretched({}, WHOLE, IN_PLACE, GREEN);
        list.PopClip();
        list.PopClip();
        list.PushClip({0, 0, 0, 100}, IN_PLACE);
        list.AddStretched({}, WHOLE, IN_PLACE, WHITE);
        list.PopClip();
        list.AddStretched({}, {0, 0, 5, 5}, IN_PLACE, BLUE);
    });
    EXPECT_TRUE(Shows({{85, 50, RED}, {55, 50, RED}, {50, 55, GREEN}, {15, 50, GREEN}, {15, 85, BLACK}, {2, 2, BLUE}}));
}

TEST_P(Drawing, ASpriteMasksByItsAlpha) {
    Paint([](DrawList& list) {
        list.PushMask(Halves(Color::Clear(), WHITE), {20, 20, 60, 60}, IN_PLACE);
        list.AddStretched({}, WHOLE, IN_PLACE, RED);
    });
    EXPECT_TRUE(Shows({{40, 50, BLACK}, {60, 50, RED}, {90, 50, BLACK}}));
}

TEST_P(Drawing, GlyphsGetTheirOutlineAndFollowTextureUpdates) {
    Texture distances(SIDE, 1, Texture::Format::Alpha);
    Color face = RED;
    Paint([&](DrawList& list) {
        const Vertex quad[] = {
            {{0, 0}, {0, 0}, face}, {{SIDE, 0}, {1, 0}, face}, {{SIDE, SIDE}, {1, 1}, face}, {{0, SIDE}, {0, 1}, face}};
        list.AddGlyphs(distances, quad, IN_PLACE, {.outlineWidth = 0.2f, .outlineColor = GREEN});
    });
    EXPECT_TRUE(Shows({{80, 50, BLACK}}));
    std::array<std::uint8_t, SIDE> ramp{};
    for (int x = 0; x < SIDE; ++x)
        ramp[x] = x * 255 / SIDE;
    distances.Update(0, 0, SIDE, 1, ramp.data());
    EXPECT_TRUE(Shows({{26, 50, BLACK}, {34, 50, GREEN}, {46, 50, GREEN}, {54, 50, RED}}));
    // White letters, as most are, still take their face and outline from the distances.
    face = WHITE;
    EXPECT_TRUE(Shows({{26, 50, BLACK}, {34, 50, GREEN}, {46, 50, GREEN}, {54, 50, WHITE}}));
}

TEST_P(Drawing, SpritesMirrorAndTile) {
    const auto object = SceneObject::Create("Sprite");
    object->SetPosition({50, 50, 0});
    object->SetLocalScale(ART_UNITS_PER_WORLD_UNIT);
    const auto renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Halves(RED, GREEN);
    EXPECT_TRUE(Shows({{27, 50, BLACK}, {33, 50, RED}, {67, 50, GREEN}}));
    object->SetEuler({0, 180, 0});
    EXPECT_TRUE(Shows({{33, 50, GREEN}, {67, 50, RED}}));
    renderer->flipX = true;
    renderer->drawMode = SpriteDrawMode::Tiled;
    renderer->size = Vec2(90) / ART_UNITS_PER_WORLD_UNIT;
    EXPECT_TRUE(Shows({{15, 50, RED}, {35, 50, GREEN}, {55, 50, RED}, {92, 90, RED}, {97, 50, BLACK}}));
}

TEST_P(Drawing, AFrameFinishedWithoutReadingItBackIsReadBackLaterAsCaptured) {
    Fill(BLUE);
    Fill(RED, {10, 20, 30, 40});
    const Bitmap captured = Screen::Capture();
    // Another picture in between, so that reading back what was left over would show.
    Window::Device().Capture(SIDE, SIDE, [] { Window::Device().BeginFrame(); });
    Window::Device().DrawFinished(SIDE, SIDE, [] { Graphics::DrawFrame(WHOLE); });
    const Bitmap finished = Window::Device().ReadBack();
    EXPECT_EQ(finished.width, SIDE);
    EXPECT_EQ(finished.pixels, captured.pixels);
}

TEST_P(Drawing, AtlasSpritesAreUprightAndTheirPagesAreFreedWhenLongUnused) {
    Paint([](DrawList& list) { list.AddStretched(Sprite::Get("Flags/nl"), WHOLE, IN_PLACE, WHITE); });
    const Bitmap picture = Screen::Capture();
    EXPECT_GT(picture.Pixel(0, 0).r, picture.Pixel(0, 0).b + 0.3f);
    EXPECT_GT(picture.Pixel(99, 99).b, picture.Pixel(99, 99).r + 0.3f);

    EXPECT_EQ(Window::Device().ResidentTextureCount(), 1);
    for (int frame = 0; frame < 60 * 60; ++frame)
        Window::Device().EndFrame();
    EXPECT_EQ(Window::Device().ResidentTextureCount(), 0);
    EXPECT_EQ(Screen::Capture().pixels, picture.pixels);
}

TEST_P(Drawing, ANewSceneOrViewKeepsOnlyThePagesThatItsFirstFrameDraws) {
    const auto both = [](DrawList& list) {
        list.AddStretched(Sprite::Get("Flags/nl"), WHOLE, IN_PLACE, WHITE);
        list.AddStretched(Sprite::Get("app_icon"), {0, 0, 10, 10}, IN_PLACE, WHITE);
    };
    const auto painter = Paint(both);
    Screen::Capture();
    painter->paint = [](DrawList& list) { list.AddStretched(Sprite::Get("Flags/nl"), WHOLE, IN_PLACE, WHITE); };
    const Bitmap picture = Screen::Capture();
    EXPECT_EQ(Window::Device().ResidentTextureCount(), 2) << "within a scene, a page waits until long unused";

    // A change of view within the scene, such as a page of the map's strip come to rest, lets go of it at once.
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, picture.pixels);
    EXPECT_EQ(Window::Device().ResidentTextureCount(), 1);
    painter->paint = both;
    Screen::Capture();
    EXPECT_EQ(Window::Device().ResidentTextureCount(), 2) << "only the first frame after the change lets go";
    painter->paint = [](DrawList& list) { list.AddStretched(Sprite::Get("Flags/nl"), WHOLE, IN_PLACE, WHITE); };
    EXPECT_EQ(Screen::Capture().pixels, picture.pixels);
    EXPECT_EQ(Window::Device().ResidentTextureCount(), 2);

    const auto next = Scenes::LoadNow("Preview", LoadMode::Additive);
    for (const auto& root : next->Roots())
        root->SetActive(false); // Its camera would cover the picture.
    Scenes::SetActive(next);
    EXPECT_EQ(Screen::Capture().pixels, picture.pixels);
    EXPECT_EQ(Window::Device().ResidentTextureCount(), 1);
}

TEST_P(Drawing, TheCopiesOfTexturesKeepWithinTheirBytesLettingGoOfThoseDrawnLongestAgo) {
    GraphicsDevice& device = Window::Device();
    // Art drawn at half its size that stays would have a picture, whose bytes count with the copies.
    device.stillTriangles = 0;
    const Sprite red = SpriteOf(RED, 64), green = SpriteOf(GREEN, 64), blue = SpriteOf(BLUE, 64);
    std::vector<Sprite> drawn{red};
    Paint([&](DrawList& list) {
        for (std::size_t i = 0; i < drawn.size(); ++i)
            list.AddStretched(drawn[i], {i * 30.f, 0, 30, SIDE}, IN_PLACE, WHITE);
    });
    const auto show = [&](std::vector<Sprite> sprites) {
        drawn = std::move(sprites);
        Screen::Capture();
        return std::vector{device.HoldsCopyOf(red.GetTexture()), device.HoldsCopyOf(green.GetTexture()),
                           device.HoldsCopyOf(blue.GetTexture())};
    };
    show({red});
    device.keptBytes = 2 * device.ResidentBytes();

    EXPECT_EQ(show({green}), std::vector({true, true, false}));
    EXPECT_EQ(show({blue}), std::vector({false, true, true}));
    EXPECT_EQ(show({green}), std::vector({false, true, true}));
    EXPECT_EQ(show({red}), std::vector({true, true, false})) << "blue was drawn before green";
    EXPECT_EQ(device.ResidentBytes(), device.keptBytes);
    // A frame keeps all that it draws, whatever they take.
    EXPECT_EQ(show({red, green, blue}), std::vector({true, true, true}));
    EXPECT_TRUE(Shows({{15, 50, RED}, {45, 50, GREEN}, {75, 50, BLUE}}));
    EXPECT_EQ(device.ResidentBytes(), device.keptBytes * 3 / 2);
    device.stillTriangles = GraphicsDevice::STILL_TRIANGLES;
}

TEST_P(Drawing, WhatAnOpaqueRectangleOfPlainColourOverTheWholeViewHidesIsLeftOut) {
    const Mat4 turned = glm::rotate(glm::translate(IN_PLACE, {SIDE / 2, SIDE / 2, 0}), PI / 4, {0, 0, 1});
    const auto plain = [](Rect rect, Color color = GREEN, const Mat4& matrix = Mat4(1)) {
        return [=](DrawList& list) { list.AddStretched({}, rect, matrix, color); };
    };
    const struct {
        const char* name;
        std::function<void(DrawList&)> cover;
        bool hides;
        std::vector<Spot> spots;
    } cases[] = {
        {"beyond the view", plain({-10, -10, SIDE + 20, SIDE + 20}), true, {{0, 0, GREEN}, {99, 99, GREEN}}},
        {"turned, wide enough", plain({-75, -75, 150, 150}, GREEN, turned), true, {{0, 0, GREEN}, {99, 99, GREEN}}},
        {"turned, missing the corners",
         plain({-60, -60, 120, 120}, GREEN, turned),
         false,
         {{0, 0, RED}, {50, 50, GREEN}}},
        {"within a clip as large as the view",
         [](DrawList& list) {
             list.PushClip(WHOLE, IN_PLACE);
             list.AddStretched({}, {0, -300, SIDE, SIDE + 600}, IN_PLACE, GREEN);
             list.PopClip();
         },
         true,
         {{0, 0, GREEN}, {99, 99, GREEN}}},
        {"within a smaller clip",
         [](DrawList& list) {
             list.PushClip({0, 0, 50, SIDE}, IN_PLACE);
             list.AddStretched({}, WHOLE, IN_PLACE, GREEN);
             list.PopClip();
         },
         false,
         {{25, 50, GREEN}, {75, 50, RED}}},
        {"a row short", plain({0, 0, SIDE, SIDE - 1}), false, {{50, 50, GREEN}, {50, 99, RED}}},
        {"all but opaque", plain(WHOLE, GREEN.WithAlpha(0.99f)), false, {{50, 50, GREEN}}},
        {"art",
         [](DrawList& list) { list.AddStretched(SpriteOf(GREEN), WHOLE, IN_PLACE, WHITE); },
         false,
         {{50, 50, GREEN}}},
    };
    for (const auto& [name, cover, hides, spots] : cases) {
        SCOPED_TRACE(name);
        const Sprite red = SpriteOf(RED);
        const auto alone = Paint(cover);
        const int coverTriangles = Graphics::MeasureFrame().triangles;
        alone->paint = [&](DrawList& list) {
            list.AddStretched(red, WHOLE, IN_PLACE, WHITE);
            cover(list);
        };
        EXPECT_EQ(Graphics::MeasureFrame().triangles, coverTriangles + (hides ? 0 : 2));
        EXPECT_TRUE(Shows(spots));
        EXPECT_EQ(Window::Device().HoldsCopyOf(red.GetTexture()), !hides);
        DestroyNow(&alone->Owner());
    }
}

TEST_P(Drawing, WhatAPageOverTheWholeViewHidesIsNotBuiltWhileItStaysAndComesBackAsItWasOnceItMoves) {
    int underDrawn = 0;
    const Sprite red = SpriteOf(RED);
    Paint([&](DrawList& list) {
        ++underDrawn;
        list.AddStretched(red, WHOLE, IN_PLACE, WHITE);
    });
    Rect page = WHOLE;
    const auto cover = Paint([&](DrawList& list) { list.AddStretched({}, page, IN_PLACE, GREEN); });
    Fill(BLUE, {40, 40, 20, 20});
    const auto frame = [&](int drawn, int triangles, const std::vector<Spot>& spots) {
        underDrawn = 0;
        EXPECT_EQ(Graphics::MeasureFrame().triangles, triangles);
        EXPECT_TRUE(Shows(spots));
        EXPECT_EQ(underDrawn, drawn);
    };
    const std::vector<Spot> covered{{0, 99, GREEN}, {50, 50, BLUE}};
    const std::vector<Spot> uncovered{{0, 99, RED}, {0, 0, GREEN}, {50, 50, BLUE}};
    // The first walk finds the page; the frames after it leave out what lies under it.
    {
        SCOPED_TRACE("covered");
        frame(1, 4, covered);
        frame(0, 4, covered);
    }
    // Moved a row down, it no longer hides the top row: the walk is made again from the first renderer.
    page = {0, -1, SIDE, SIDE};
    {
        SCOPED_TRACE("moved off");
        frame(2, 6, uncovered);
    }
    page = WHOLE;
    const auto back = [&] {
        SCOPED_TRACE("back");
        frame(1, 4, covered);
        frame(0, 4, covered);
    };
    back();
    cover->SetEnabled(false);
    {
        SCOPED_TRACE("turned off");
        frame(2, 4, {{0, 99, RED}, {50, 50, BLUE}});
    }
    cover->SetEnabled(true);
    back();
    DestroyNow(&cover->Owner());
    {
        SCOPED_TRACE("gone");
        frame(2, 4, {{0, 99, RED}, {50, 50, BLUE}});
    }
}

TEST_P(Drawing, WhatABarAcrossTheFootOfTheViewHidesIsLeftOutWhileItStaysAndDrawnAgainOnceItMoves) {
    // A column of ten quads up the view, as a road is a strip, and a square low down.
    std::vector<Vertex> column;
    std::vector<std::uint16_t> quads;
    for (int row = 0; row <= 10; ++row) {
        const auto y = static_cast<float>(10 * row);
        column.insert(column.end(), {{.position = {20, y}, .color = RED}, {.position = {80, y}, .color = RED}});
        if (row < 10) {
            const auto at = static_cast<std::uint16_t>(2 * row);
            quads.insert(quads.end(), {at, static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(at + 3), at,
                                       static_cast<std::uint16_t>(at + 3), static_cast<std::uint16_t>(at + 2)});
        }
    }
    Paint([&](DrawList& list) {
        list.AddTriangles({}, column, quads, IN_PLACE);
        list.AddStretched({}, {40, 2, 6, 6}, IN_PLACE, BLUE);
    });
    float top = 30;
    Color bar = GREEN;
    Paint([&](DrawList& list) { list.AddStretched({}, {-10, -10, SIDE + 20, top + 10}, IN_PLACE, bar); });
    const auto frame = [&](int triangles, const std::vector<Spot>& spots) {
        EXPECT_EQ(Graphics::MeasureFrame().triangles, triangles);
        EXPECT_TRUE(Shows(spots));
    };
    // A bar is taken at its word once it has stood still for a frame.
    {
        SCOPED_TRACE("found");
        frame(24, {{43, 5, GREEN}, {50, 25, GREEN}, {50, 35, RED}});
        // The two quads and the square below the bar's top are left out; the quad that reaches it is not.
        frame(18, {{43, 5, GREEN}, {50, 25, GREEN}, {50, 35, RED}});
    }
    top = 15;
    {
        SCOPED_TRACE("lowered");
        frame(24, {{43, 5, GREEN}, {50, 25, RED}});
        frame(20, {{43, 5, GREEN}, {50, 25, RED}});
    }
    {
        SCOPED_TRACE("sliding");
        for (top = 14; top > 10; --top)
            frame(24, {{43, 5, GREEN}, {50, 16, RED}});
    }
    bar = GREEN.WithAlpha(0.5f);
    {
        SCOPED_TRACE("seen through");
        frame(24, {{50, 25, RED}});
        frame(24, {{50, 25, RED}});
    }
}

/// Opaque pixels of many colours, which hardly compress.
Bitmap Noise(int width, int height) {
    Bitmap noise = Bitmap::Filled(width, height, WHITE);
    std::uint32_t state = 1;
    for (std::size_t i = 0; i < noise.pixels.size(); ++i) {
        state = state * 1'664'525u + 1'013'904'223u;
        noise.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(state >> 24);
    }
    return noise;
}

/// Writes the pixels, which are opaque, as an atlas page is written, a strip of 64 rows to a frame, or in one frame, or
/// only the first share of the file, and answers the texture that reads it.
Texture WritePage(const Bitmap& pixels, const std::string& name, double share = 1, bool inStrips = true) {
    const std::size_t frameBytes = inStrips ? 64 * 4 * static_cast<std::size_t>(pixels.width) : pixels.pixels.size();
    std::string packed;
    for (std::size_t at = 0; at < pixels.pixels.size(); at += frameBytes) {
        const std::size_t bytes = std::min(frameBytes, pixels.pixels.size() - at);
        std::string frame(ZSTD_compressBound(bytes), '\0');
        frame.resize(ZSTD_compress(frame.data(), frame.size(), &pixels.pixels[at], bytes, 1));
        packed += frame;
    }
    packed.resize(static_cast<std::size_t>(static_cast<double>(packed.size()) * share));
    const auto data = std::make_shared<TextureData>();
    data->pageFile = test::DataFolder() / name;
    std::ofstream(data->pageFile, std::ios::binary) << packed;
    data->width = pixels.width;
    data->height = pixels.height;
    data->mipmapped = true;
    return Texture(data);
}

TEST_P(Drawing, APageReadAStripAtATimeDrawsAsItsPixelsDoAtEverySize) {
    // Taller than two strips, with an odd number of rows and of columns.
    const Bitmap pixels = Noise(97, 151);
    const Texture page = WritePage(pixels, "whole.page");
    EXPECT_EQ(page.ToBitmap().pixels, pixels.pixels);

    Texture shown = page;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite(shown), {0, 0, 65, SIDE}, IN_PLACE, WHITE);
        list.AddStretched(Sprite(shown), {70, 0, 24, 37}, IN_PLACE, WHITE);
    });
    const Bitmap fromPage = Screen::Capture();
    shown = Texture(pixels);
    EXPECT_EQ(Screen::Capture().pixels, fromPage.pixels);

    // Cut short: its first strips are whole, but it shows nothing of them.
    test::LogCapture log;
    Fill(RED)->sortingOrder = -1;
    shown = WritePage(Noise(200, 200), "damaged.page", 0.9);
    EXPECT_TRUE(Shows({{30, 10, RED}, {30, 95, RED}, {80, 20, RED}}));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("damaged.page is missing or damaged"), std::string::npos);
}

TEST_P(Drawing, APageMadeReadyAPartAtATimeDrawsAsOneUploadedAtOnceAndOnlyOneIsBegunAtATime) {
    // Five strips of rows, with odd sides, one of them in one frame.
    const Bitmap pixels = Noise(97, 300);
    const Texture first = WritePage(pixels, "first.page", 1, false), second = WritePage(Noise(50, 130), "second.page");
    Texture shown(pixels);
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite(shown), {0, 0, 65, SIDE}, IN_PLACE, WHITE);
        list.AddStretched(Sprite(shown), {70, 0, 24, 37}, IN_PLACE, WHITE);
    });
    const Bitmap atOnce = Screen::Capture();

    GraphicsDevice& device = Window::Device();
    device.preparedBytes = 2 * 64 * first.Width() * 4;
    const GraphicsDevice::Drawn wanted{{first.Data().get(), {first}}, {second.Data().get(), {second}}};
    const int uploads = device.UploadCount();
    const std::size_t bytes = device.ResidentBytes();
    EXPECT_FALSE(device.Prepare(wanted));
    const std::size_t firstBegun = device.ResidentBytes();
    EXPECT_GT(firstBegun, bytes);
    EXPECT_FALSE(device.Prepare(wanted));
    EXPECT_EQ(device.ResidentBytes(), firstBegun) << "the second waits until the first is done";
    EXPECT_FALSE(device.HoldsCopyOf(first));
    // Two strips a call: the first page's last in the third, and the second's three in what that call has left.
    EXPECT_TRUE(device.Prepare(wanted));
    EXPECT_TRUE(device.HoldsCopyOf(first));
    EXPECT_TRUE(device.HoldsCopyOf(second));
    EXPECT_EQ(device.UploadCount(), uploads + 2);
    EXPECT_TRUE(device.Prepare(wanted));

    shown = first;
    EXPECT_EQ(Screen::Capture().pixels, atOnce.pixels);
    EXPECT_EQ(device.UploadCount(), uploads + 2) << "drawn from the copy made ready";

    // Drawn before it is ready, it is finished then.
    const Texture third = WritePage(pixels, "third.page");
    EXPECT_FALSE(device.Prepare({{third.Data().get(), {third}}}));
    shown = third;
    EXPECT_EQ(Screen::Capture().pixels, atOnce.pixels);
    EXPECT_TRUE(device.HoldsCopyOf(third));
    EXPECT_EQ(device.UploadCount(), uploads + 3);
}

TEST_P(Drawing, UnderACoverAPagesRoomCountsAgainstACallsBudgetAndOneThatWouldPassWhatIsLeftWaitsForTheNext) {
    // Five strips each.
    const Texture first = WritePage(Noise(90, 320), "roomy1.page"), second = WritePage(Noise(90, 320), "roomy2.page");
    GraphicsDevice& device = Window::Device();
    const std::size_t strip = 64 * 90 * 4;
    device.coveredBytes = 3 * strip;
    const GraphicsDevice::Drawn wanted{{first.Data().get(), {first}}, {second.Data().get(), {second}}};
    const std::size_t before = device.ResidentBytes();
    // The first page's room, worth two and a half strips, more than half of the call, alone; then three strips.
    EXPECT_FALSE(device.PrepareCovered(wanted));
    const std::size_t firstBegun = device.ResidentBytes();
    EXPECT_GT(firstBegun, before);
    EXPECT_FALSE(device.PrepareCovered(wanted));
    EXPECT_FALSE(device.HoldsCopyOf(first)) << "two strips are left";
    // Its last two leave a strip's worth, less than the second's room: that waits for the next call.
    EXPECT_FALSE(device.PrepareCovered(wanted));
    EXPECT_TRUE(device.HoldsCopyOf(first));
    EXPECT_EQ(device.ResidentBytes(), firstBegun);
    EXPECT_FALSE(device.PrepareCovered(wanted));
    EXPECT_GT(device.ResidentBytes(), firstBegun);
    EXPECT_FALSE(device.PrepareCovered(wanted));
    EXPECT_TRUE(device.PrepareCovered(wanted));
    EXPECT_TRUE(device.HoldsCopyOf(second));
}

TEST_P(Drawing, UnderACoverOnlyItAndTheOverlaysAboveItAreDrawnWhileTheSceneUnderItIsMadeReady) {
    // Twenty strips, of which the scene draws a band of two.
    const Texture page = WritePage(Noise(90, 1280), "covered.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 60, 40}, IN_PLACE, WHITE);
    });
    const auto below = Paint([](DrawList& list) { list.AddStretched({}, {0, 0, 50, 50}, IN_PLACE, BLUE); });
    below->overlay = true;
    const auto cover = Paint([](DrawList& list) { list.AddStretched({}, WHOLE, IN_PLACE, GREEN); });
    cover->overlay = true;
    cover->sortingOrder = 1;
    const auto above = Paint([](DrawList& list) { list.AddStretched({}, {0, 0, 10, 10}, IN_PLACE, RED); });
    above->overlay = true;
    above->sortingOrder = 2;
    GraphicsDevice& device = Window::Device();
    const std::size_t wholeBytes = 90 * 1280 * 4;

    Graphics::CoverWith(cover);
    EXPECT_TRUE(Shows({{5, 5, RED}, {45, 45, GREEN}, {80, 80, GREEN}}));
    EXPECT_FALSE(device.HoldsCopyOf(page)) << "nothing under the cover is drawn";
    device.coveredBytes = 64 * 90 * 4;
    EXPECT_TRUE(Graphics::PrepareUnderCover()) << "the band's strip alone, in one call: those above it are passed over";
    EXPECT_TRUE(device.HoldsCopyOf(page));
    EXPECT_LT(device.ResidentBytes(), wholeBytes / 4) << "the band alone";

    // Where frames are drawn, if only every fifth as on a slow machine, the pictures are waited for; where none are,
    // not.
    const auto page2 = WritePage(Noise(90, 1280), "covered2.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page2, {20, 1000, 50, 150}, 1), {60, 0, 30, 40}, IN_PLACE, WHITE);
    });
    // A frame under the cover uploads nothing, and the room of the band's copy then begins the next call.
    Screen::Capture();
    test::RunFrames(5);
    EXPECT_FALSE(Graphics::PrepareUnderCover());
    test::RunFrames(2);
    EXPECT_TRUE(Graphics::PrepareUnderCover());
    EXPECT_FALSE(device.HoldsCopyOf(page2));

    Graphics::CoverWith({});
    cover->SetEnabled(false);
    const int uploads = device.UploadCount();
    const Bitmap uncovered = Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads) << "the scene is drawn from what was made ready";
    EXPECT_TRUE(Shows({{5, 5, RED}, {45, 45, BLUE}, {80, 80, BLACK}}));
    // A cover that is not drawn hides nothing.
    Graphics::CoverWith(cover);
    EXPECT_EQ(Screen::Capture().pixels, uncovered.pixels);
}

TEST_P(Drawing, APageOfWhichABandIsDrawnHoldsOnlyItsRowsAndDrawsAsTheWholeDoes) {
    // Twenty strips of rows; the sprites lie in the ninth and the eighteenth, drawn shrunk and at their size.
    const Bitmap pixels = Noise(90, 1280);
    const Texture page = WritePage(pixels, "tall.page"), whole(pixels);
    bool lower = false;
    Texture shown = page;
    Paint([&](DrawList& list) {
        const Rect region = lower ? Rect{10, 540, 60, 40} : Rect{20, 1100, 50, 30};
        list.AddStretched(Sprite::FromRegion(shown, region, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(shown, region, 1), {55, 10, 20, 12}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    const auto held = [&] { return device.ResidentBytes(); };
    shown = whole;
    const Bitmap upper = Screen::Capture();
    const std::size_t wholeBytes = held();
    shown = page;
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_LT(held() - wholeBytes, wholeBytes / 10) << "a strip of the page's twenty, and its smaller copies";

    // Another band is drawn: the copy grows to hold both, and none of the strips between them.
    lower = true;
    shown = whole;
    const Bitmap below = Screen::Capture();
    shown = page;
    EXPECT_EQ(Screen::Capture().pixels, below.pixels);
    lower = false;
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_LT(held() - wholeBytes, wholeBytes / 4) << "the strips of both bands, not the eight between them";
    // Both at once, each from the strips held.
    bool isLowerAlsoDrawn = true;
    Paint([&](DrawList& list) {
        if (isLowerAlsoDrawn)
            list.AddStretched(Sprite::FromRegion(shown, {10, 540, 60, 40}, 1), {0, 70, 30, 20}, IN_PLACE, WHITE);
    });
    shown = whole;
    const Bitmap both = Screen::Capture();
    shown = page;
    EXPECT_EQ(Screen::Capture().pixels, both.pixels);
    EXPECT_LT(held() - wholeBytes, wholeBytes / 4);
    isLowerAlsoDrawn = false;

    // A new scene or view that draws only one of them holds that band alone, and no longer the texture drawn before.
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_LT(held(), wholeBytes / 10);
    // So does a page that had grown whole.
    bool isWholeDrawn = true;
    Paint([&](DrawList& list) {
        if (isWholeDrawn)
            list.AddStretched(Sprite(shown), {80, 80, 20, 20}, IN_PLACE, WHITE);
    })->sortingOrder = -1;
    Screen::Capture();
    EXPECT_EQ(held(), wholeBytes);
    isWholeDrawn = false;
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_LT(held(), wholeBytes / 10);
}

// A software rasteriser keeps its copies in the process: of a page whose art a view draws only shrunk, such as icons
// of pictures that a pop-up shows at their size, the copy holds only the smaller copies that the art takes, which give
// the same pixels; drawn larger, the copy gains the sharper ones, and the next view that draws it shrunk lets them go.
TEST_P(Drawing, APageDrawnOnlyShrunkHoldsOnlyItsSmallerCopiesAndDrawsAsTheWholeSetDoes) {
    const Bitmap pixels = Noise(256, 256);
    const Texture page = WritePage(pixels, "shrunk.page"), whole(pixels);
    const std::size_t full = 256 * 256 * 4, half = full / 4, quarter = full / 16;
    Texture shown = whole;
    // Drawn alone, each in a call of its own: at a half, on the edge between a half and a quarter, where each pixel
    // chooses, and at a quarter; and, besides the first, a part at its size.
    struct Shrunk {
        float side;
        std::size_t held;
    };
    const Shrunk sizes[] = {{100, half + quarter}, {60, half + quarter}, {40, quarter}};
    float side = 100;
    bool isAtItsSize = false;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite(shown), {0, 0, side, side}, IN_PLACE, WHITE);
        if (isAtItsSize)
            list.AddStretched(Sprite::FromRegion(shown, {100, 100, 30, 30}, 1), {70, 70, 30, 30}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    std::vector<Bitmap> pictures;
    for (const Shrunk& size : sizes) {
        side = size.side;
        pictures.push_back(Screen::Capture());
    }
    side = 100;
    isAtItsSize = true;
    const Bitmap atItsSize = Screen::Capture();
    const std::size_t others = device.ResidentBytes() - full - half - quarter;
    isAtItsSize = false;
    shown = page;
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        side = sizes[i].side;
        Graphics::ViewChanged();
        EXPECT_EQ(Screen::Capture().pixels, pictures[i].pixels) << side;
        EXPECT_EQ(device.ResidentBytes(), others + (GetParam() ? sizes[i].held : full + half + quarter))
            << side << ": on a software rasteriser, the smaller copies that it takes alone";
    }

    // Drawn at its size besides, within the view: read again with its full size, which it keeps within the view.
    side = 100;
    Graphics::ViewChanged();
    Screen::Capture();
    isAtItsSize = true;
    EXPECT_EQ(Screen::Capture().pixels, atItsSize.pixels);
    EXPECT_EQ(device.ResidentBytes(), others + full + half + quarter);
    isAtItsSize = false;
    EXPECT_EQ(Screen::Capture().pixels, pictures[0].pixels);
    EXPECT_EQ(device.ResidentBytes(), others + full + half + quarter);
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, pictures[0].pixels);
    EXPECT_EQ(device.ResidentBytes(), others + (GetParam() ? half + quarter : full + half + quarter));

    // Made ready under a cover, it holds the same from the start, and is drawn from what was made ready.
    const auto cover = Paint([](DrawList& list) { list.AddStretched({}, WHOLE, IN_PLACE, GREEN); });
    cover->overlay = true;
    shown = WritePage(pixels, "prepared.page");
    Graphics::CoverWith(cover);
    Screen::Capture();
    const std::size_t covered = device.ResidentBytes();
    EXPECT_TRUE(Graphics::PrepareUnderCover());
    EXPECT_EQ(device.ResidentBytes(), covered + (GetParam() ? half + quarter : full + half + quarter));
    Graphics::CoverWith({});
    cover->SetEnabled(false);
    const int uploads = device.UploadCount();
    EXPECT_EQ(Screen::Capture().pixels, pictures[0].pixels);
    EXPECT_EQ(device.UploadCount(), uploads);

    // First drawn within a view, as by a pop-up that grows as it opens, it holds every copy, and is read once.
    shown = WritePage(pixels, "opening.page");
    side = 40;
    Screen::Capture();
    side = 100;
    isAtItsSize = true;
    EXPECT_EQ(Screen::Capture().pixels, atItsSize.pixels);
    EXPECT_EQ(device.UploadCount(), uploads + 1);
}

TEST_P(Drawing, ABandThatGrowsIsMadeAsideAPartAtATimeWhileFramesDrawFromTheCopyThereIs) {
    // Twenty strips of rows; the upper picture lies in the third, the lower in the eleventh and twelfth. The upper's
    // left half is clear, and shows the red under it from every copy.
    Bitmap pixels = Noise(90, 1280);
    for (int y = 150; y < 180; ++y)
        for (int x = 20; x < 45; ++x)
            pixels.SetPixel(x, y, Color::Clear());
    const Texture page = WritePage(pixels, "growing.page"), whole(pixels);
    bool lower = false;
    Texture shown = whole;
    Fill(RED)->sortingOrder = -1;
    Paint([&](DrawList& list) {
        const Rect region = lower ? Rect{10, 540, 60, 40} : Rect{20, 1100, 50, 30};
        list.AddStretched(Sprite::FromRegion(shown, region, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
    });
    const Bitmap upper = Screen::Capture();
    lower = true;
    const Bitmap below = Screen::Capture();
    lower = false;
    shown = page;
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);

    GraphicsDevice& device = Window::Device();
    device.preparedBytes = 64 * 90 * 4;
    const GraphicsDevice::Drawn wanted{{page.Data().get(), {page, GraphicsDevice::Strips{3} << 10}}};
    const int uploads = device.UploadCount();
    const std::size_t band = device.ResidentBytes();
    EXPECT_FALSE(device.Prepare(wanted));
    const std::size_t both = device.ResidentBytes();
    EXPECT_GT(both, band) << "the larger copy is begun beside the one drawn";
    EXPECT_TRUE(device.HoldsCopyOf(page)) << "which stays whole";
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_EQ(device.UploadCount(), uploads + 1) << "the frame drew from the copy there was";
    // A strip read at each call, until the larger copy is finished and takes the place of the one drawn.
    int calls = 1;
    while (!device.Prepare(wanted) && calls < 3)
        ++calls;
    EXPECT_LT(calls, 3);
    EXPECT_LT(device.ResidentBytes(), both) << "the copy drawn meanwhile is let go";
    lower = true;
    EXPECT_EQ(Screen::Capture().pixels, below.pixels);
    lower = false;
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_EQ(device.UploadCount(), uploads + 1) << "both bands drawn from the copy made ready";

    // Drawn before it is finished, the larger copy is finished then.
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);
    EXPECT_FALSE(device.Prepare(wanted));
    lower = true;
    EXPECT_EQ(Screen::Capture().pixels, below.pixels);
    EXPECT_EQ(device.UploadCount(), uploads + 3);
    EXPECT_TRUE(device.Prepare(wanted));
}

TEST_P(Drawing, ACopyWhoseRoomTakesMoreThanHalfOfACallsBudgetTakesTheCallWithItsRoomAlone) {
    GraphicsDevice& device = Window::Device();
    constexpr std::size_t ROW = 90 * 4, READ = 64 * ROW;
    // A page of four strips, whose room is worth two, in calls worth three: its room, then three strips, then one.
    const Bitmap small = Noise(90, 256);
    const Texture fresh = WritePage(small, "fresh.page");
    device.coveredBytes = 3 * READ;
    const GraphicsDevice::Drawn first{{fresh.Data().get(), {fresh}}};
    EXPECT_FALSE(device.PrepareCovered(first));
    EXPECT_FALSE(device.PrepareCovered(first));
    EXPECT_TRUE(device.PrepareCovered(first));
    EXPECT_TRUE(device.HoldsCopyOf(fresh));

    // Drawn while it holds its room alone, it is read whole then.
    const Texture drawnAlone = WritePage(small, "drawn alone.page"), whole(small);
    Texture shown = whole;
    const auto painter = Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(shown, {0, 0, 90, 256}, 1), {0, 0, 90, 256}, IN_PLACE, WHITE);
    });
    const Bitmap wanted = Screen::Capture();
    const int uploads = device.UploadCount();
    EXPECT_FALSE(device.PrepareCovered({{drawnAlone.Data().get(), {drawnAlone}}}));
    EXPECT_FALSE(device.HoldsCopyOf(drawnAlone));
    shown = drawnAlone;
    EXPECT_EQ(Screen::Capture().pixels, wanted.pixels);
    EXPECT_EQ(device.UploadCount(), uploads + 1) << "its room, made once";
    DestroyNow(&painter->Owner());

    // A larger copy of a page whose band is the third strip adds the eleventh and twelfth: its room, 192 rows counted
    // at half, and the strip that it copies, a quarter, pass half of the budget.
    if (!device.copiesImages)
        return;
    const Bitmap pixels = Noise(90, 1280);
    const Texture page = WritePage(pixels, "alone.page");
    shown = Texture(pixels);
    bool lower = false;
    Paint([&](DrawList& list) {
        const Rect region = lower ? Rect{10, 540, 60, 40} : Rect{20, 1100, 50, 30};
        list.AddStretched(Sprite::FromRegion(shown, region, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
    });
    lower = true;
    const Bitmap below = Screen::Capture();
    lower = false;
    shown = page;
    Graphics::ViewChanged();
    Screen::Capture();
    Screen::Capture();
    device.coveredBytes = 64 * ROW / 4 + READ - 1;
    const GraphicsDevice::Drawn wider{{page.Data().get(), {page, GraphicsDevice::Strips{3} << 10}}};
    const int before = device.UploadCount();
    EXPECT_FALSE(device.PrepareCovered(wider));
    EXPECT_EQ(device.UploadCount(), before + 1) << "the room is made";
    // Its copying and its first strip, which leave too little for the second, then the second.
    EXPECT_FALSE(device.PrepareCovered(wider));
    EXPECT_TRUE(device.PrepareCovered(wider));
    lower = true;
    EXPECT_EQ(Screen::Capture().pixels, below.pixels);
    EXPECT_EQ(device.UploadCount(), before + 1);

    // Drawn while it holds its room alone, it takes its strips from the copy drawn meanwhile then.
    lower = false;
    Graphics::ViewChanged();
    Screen::Capture();
    Screen::Capture();
    EXPECT_FALSE(device.PrepareCovered(wider));
    lower = true;
    EXPECT_EQ(Screen::Capture().pixels, below.pixels);
    EXPECT_EQ(device.UploadCount(), before + 3) << "the band drawn alone, then the larger copy, made once";
}

TEST_P(Drawing, ABandDrawnThatTheLargerCopyBegunAheadLacksIsDrawnFromACopyThatHoldsIt) {
    // Twenty strips of rows; the upper picture lies in the third, the lower in the eleventh and twelfth, the middle in
    // the eighth.
    const Bitmap pixels = Noise(90, 1280);
    const Texture page = WritePage(pixels, "aside.page"), whole(pixels);
    Rect region{20, 1100, 50, 30};
    Texture shown = whole;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(shown, region, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
    });
    region = {10, 800, 60, 30};
    const Bitmap middle = Screen::Capture();
    region = {20, 1100, 50, 30};
    shown = page;
    Graphics::ViewChanged();
    Screen::Capture();

    GraphicsDevice& device = Window::Device();
    device.preparedBytes = 64 * 90 * 4;
    EXPECT_FALSE(device.Prepare({{page.Data().get(), {page, GraphicsDevice::Strips{3} << 10}}}));
    region = {10, 800, 60, 30};
    EXPECT_EQ(Screen::Capture().pixels, middle.pixels);
}

TEST_P(Drawing, ACopyThatGrowsTakesTheStripsThatItHeldFromTheOneBeforeAndReadsOnlyTheOthers) {
    GraphicsDevice& device = Window::Device();
    if (!device.copiesImages)
        GTEST_SKIP() << "the device does not copy between textures";
    const Bitmap pixels = Noise(90, 1280);
    const Texture page = WritePage(pixels, "regrown.page"), whole(pixels);
    bool lower = false;
    Texture shown = whole;
    Fill(RED)->sortingOrder = -1;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(shown, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        if (lower)
            list.AddStretched(Sprite::FromRegion(shown, {10, 540, 60, 40}, 1), {55, 0, 40, 60}, IN_PLACE, WHITE);
    });
    const Bitmap upper = Screen::Capture();
    shown = page;
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, upper.pixels);

    // The file goes: the strips held come from the copy there was, the lower band's from no file, transparent.
    std::filesystem::resize_file(page.Data()->pageFile, 0);
    test::LogCapture log;
    lower = true;
    const Bitmap grown = Screen::Capture();
    EXPECT_EQ(log.errors.size(), 1u);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(grown.Pixel(x, y), upper.Pixel(x, y)) << x << ", " << y;
    EXPECT_TRUE(Shows({{75, 30, RED}}));
}

TEST_P(Drawing, WhatAViewThatMovesComesToShowIsMadeReadyAheadAndAViewAtRestHoldsOnlyWhatItDraws) {
    // One picture in view from the third strip of twenty, another above the view from the eleventh and twelfth.
    const Texture page = WritePage(Noise(90, 1280), "ahead.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {10, 540, 60, 40}, 1), {0, 150, 50, 40}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    Screen::Capture();
    const std::size_t inView = device.ResidentBytes();
    const int uploads = device.UploadCount();
    // Moved by less than an eighth of the view, it is as good as at rest.
    camera->Owner().SetPosition({SIDE / 2, SIDE / 2 + 10, -10});
    for (int i = 0; i < 3; ++i)
        Screen::Capture();
    EXPECT_EQ(device.ResidentBytes(), inView);
    EXPECT_EQ(device.UploadCount(), uploads);

    // Moving up by a fifth of it, it takes the band above, and draws it from there when it comes to it.
    camera->Owner().SetPosition({SIDE / 2, SIDE / 2 + 20, -10});
    Screen::Capture();
    EXPECT_GT(device.ResidentBytes(), inView);
    EXPECT_EQ(device.UploadCount(), uploads + 1);
    camera->Owner().SetPosition({SIDE / 2, 170, -10});
    const Bitmap fromAhead = Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 1);
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, fromAhead.pixels) << "as a band made for that frame alone draws it";
    EXPECT_EQ(device.UploadCount(), uploads + 2);
}

TEST_P(Drawing, WhatAViewThatMovesComesToShowIsAllMadeReadyAheadThoughItTakesFramesToRead) {
    // Two pages above the view, which take a frame a strip to make ready.
    const Texture first = WritePage(Noise(90, 1280), "ahead-first.page"),
                  second = WritePage(Noise(90, 1280), "ahead-second.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(first, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(first, {10, 540, 60, 40}, 1), {0, 150, 50, 40}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(second, {10, 540, 60, 40}, 1), {50, 150, 50, 40}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    device.preparedBytes = 64 * 90 * 4;
    Screen::Capture();
    const int uploads = device.UploadCount();
    camera->Owner().SetPosition({SIDE / 2, SIDE / 2 + 20, -10});
    for (int i = 0; i < 6; ++i)
        Screen::Capture();
    const int ahead = device.UploadCount();
    EXPECT_EQ(ahead, uploads + 2);
    camera->Owner().SetPosition({SIDE / 2, 170, -10});
    Screen::Capture();
    EXPECT_EQ(device.UploadCount(), ahead) << "both pages were drawn from what was made ready";
}

TEST_P(Drawing, WhatACameraGlidingToAPlaceShowsOnItsWayIsMadeReadyInItsFirstFrameAndNothingFarBeyondIt) {
    // One picture in view from the third strip of twenty, one just above the view from the eleventh and twelfth, and
    // one of another page two views beyond where the camera stops.
    const Texture page = WritePage(Noise(90, 1280), "glide.page"), far = WritePage(Noise(90, 1280), "glide-far.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {10, 540, 60, 40}, 1), {0, 100, 50, 40}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(far, {10, 540, 60, 40}, 1), {0, 400, 50, 40}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    Screen::Capture();
    Screen::Capture();
    const int uploads = device.UploadCount();
    Graphics::GlidesTo(*camera, {SIDE / 2, 170});
    Screen::Capture();
    const int ahead = device.UploadCount();
    EXPECT_EQ(ahead, uploads + 1) << "the band above is made ready before the camera has moved";
    // Each step is less than a moving view waits for before it looks ahead.
    std::map<int, Bitmap> frames;
    for (int y = 55; y <= 170; y += 5) {
        camera->Owner().SetPosition({SIDE / 2, static_cast<float>(y), -10});
        frames[y] = Screen::Capture();
    }
    EXPECT_EQ(device.UploadCount(), ahead) << "every frame of the way drew from what was made ready";
    EXPECT_FALSE(device.HoldsCopyOf(far));
    for (const int y : {55, 170}) {
        camera->Owner().SetPosition({SIDE / 2, static_cast<float>(y), -10});
        Graphics::ViewChanged();
        EXPECT_EQ(Screen::Capture().pixels, frames[y].pixels) << "as bands made for that frame alone draw it, at " << y;
    }
}

TEST_P(Drawing, AGlideToldOfBeforeTheCameraSetsOffHasItsWayMadeReadyInTheFramesThatItWaits) {
    // As above, the way's band above the view taking frames to read, as the thief's jump tells where the camera will
    // follow him before he has taken the treasure.
    const Texture page = WritePage(Noise(90, 1280), "told.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {10, 540, 60, 40}, 1), {0, 100, 50, 40}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    device.preparedBytes = 64 * 90 * 4;
    Screen::Capture();
    Screen::Capture();
    Graphics::GlidesTo(*camera, {SIDE / 2, 170});
    for (int i = 0; i < 6; ++i)
        Screen::Capture();
    const int ahead = device.UploadCount();
    Graphics::GlidesTo(*camera, {SIDE / 2, 170});
    for (int y = 55; y <= 170; y += 5) {
        camera->Owner().SetPosition({SIDE / 2, static_cast<float>(y), -10});
        Screen::Capture();
    }
    EXPECT_EQ(device.UploadCount(), ahead) << "every frame of the glide drew from what was made ready before it";
}

TEST_P(Drawing, AFrameThatUploadsWhatItDrawsLeavesWhatLiesAheadToTheFramesAfterIt) {
    // A picture in view and one just above it from one page; in the glide's first frame one of another page comes.
    const Texture page = WritePage(Noise(90, 1280), "spent.page"), coming = WritePage(Noise(90, 1280), "coming.page");
    bool isComing = false;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {10, 540, 60, 40}, 1), {0, 100, 50, 40}, IN_PLACE, WHITE);
        if (isComing)
            list.AddStretched(Sprite::FromRegion(coming, {10, 540, 60, 40}, 1), {50, 0, 50, 40}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    // Two strips' worth a frame: less than the page that comes.
    device.preparedBytes = 2 * 64 * 90 * 4;
    Screen::Capture();
    Screen::Capture();
    const int uploads = device.UploadCount();
    Graphics::GlidesTo(*camera, {SIDE / 2, 170});
    isComing = true;
    Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 1) << "the frame uploaded its own page and made nothing else ready";
    for (int i = 0; i < 4; ++i)
        Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 2) << "the frames after it made the band above ready";
    camera->Owner().SetPosition({SIDE / 2, 60, -10});
    Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 2);
}

TEST_P(Drawing, WhatIsAboutToOpenIsMadeReadyBeforeItShowsAndHeldOnlyUntilItsTimeIsUp) {
    // The view draws a band of one page; what opens draws another band of it, beside a band of a page of its own, as
    // a pop-up over the map does with the kit's page and the rivals' pictures.
    const Texture page = WritePage(Noise(90, 1280), "kit.page"), own = WritePage(Noise(90, 1280), "rivals.page"),
                  late = WritePage(Noise(90, 1280), "late.page");
    const Sprite band = Sprite::FromRegion(page, {10, 540, 60, 40}, 1),
                 rivals = Sprite::FromRegion(own, {10, 90, 60, 40}, 1);
    bool isOpen = false;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        if (isOpen) {
            list.AddStretched(band, {0, 100, 50, 40}, IN_PLACE, WHITE);
            list.AddStretched(rivals, {50, 100, 50, 40}, IN_PLACE, WHITE);
        }
    });
    GraphicsDevice& device = Window::Device();
    // A strip's worth a frame, so that it takes frames.
    device.preparedBytes = 64 * 90 * 4;
    const Bitmap closed = Screen::Capture();
    const int uploads = device.UploadCount();
    Graphics::ComesToDraw(std::vector{band, rivals}, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Screen::Capture().pixels, closed.pixels) << "what is made ready is not drawn before it shows";
    EXPECT_EQ(device.UploadCount(), uploads + 2) << "the page's larger copy and the other page's";
    isOpen = true;
    const Bitmap open = Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 2) << "its first frame drew from what was made ready";
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, open.pixels) << "as bands made for that frame alone draw it";
    // Once it has opened, the frames hold what it draws, and no longer what it drew once it has closed.
    Graphics::ComesToDraw(std::vector{band, rivals}, 0);
    isOpen = false;
    Graphics::ViewChanged();
    Screen::Capture();
    EXPECT_FALSE(device.HoldsCopyOf(own));

    // What never opens is let go once its time is up.
    isOpen = false;
    Graphics::ComesToDraw(std::vector{Sprite::FromRegion(late, {10, 90, 60, 40}, 1)}, 1);
    for (int i = 0; i < 3; ++i)
        Screen::Capture();
    EXPECT_TRUE(device.HoldsCopyOf(late));
    test::RunFrames(61);
    Graphics::ViewChanged();
    Screen::Capture();
    EXPECT_FALSE(device.HoldsCopyOf(late));
}

TEST_P(Drawing, WhatIsAboutToOpenWaitsForTheFramesAfterACoverSoThatTheCoverLiftsAsItWould) {
    const Texture page = WritePage(Noise(90, 1280), "under.page"), coming = WritePage(Noise(90, 1280), "soon.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 60, 40}, IN_PLACE, WHITE);
    });
    const auto cover = Paint([](DrawList& list) { list.AddStretched({}, WHOLE, IN_PLACE, GREEN); });
    cover->overlay = true;
    GraphicsDevice& device = Window::Device();
    Graphics::CoverWith(cover);
    Screen::Capture();
    const std::vector<Sprite> sprites{Sprite::FromRegion(coming, {10, 90, 60, 40}, 1)};
    Graphics::ComesToDraw(sprites, 1);
    device.coveredBytes = device.preparedBytes = 64 * 90 * 4;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Graphics::PrepareUnderCover()) << "the scene's strip in one call, each time";
        Screen::Capture();
    }
    EXPECT_FALSE(device.HoldsCopyOf(coming));
    Graphics::CoverWith({});
    cover->SetEnabled(false);
    for (int i = 0; i < 4; ++i)
        Screen::Capture();
    EXPECT_TRUE(device.HoldsCopyOf(coming));
    Graphics::ComesToDraw(sprites, 0);
}

TEST_P(Drawing, WhatIsAboutToOpenIsMadeReadyInTheOrderGivenAndWithWhatItUncoversOfTheView) {
    // The view draws a band of a page above a bar across its foot, and another band of it under the bar, as the map
    // does under its bottom bar. Two things are to open in turn, the later one taking the bar away, as the thief's jump
    // after the race's pop-up does.
    const Texture page = WritePage(Noise(90, 1280), "under-bar.page"),
                  first = WritePage(Noise(90, 1280), "opens-first.page"),
                  later = WritePage(Noise(90, 1280), "opens-later.page");
    const Sprite small = SpriteOf(BLUE, 8);
    bool isOpen = false, isSmallShown = false;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 50, 50, 40}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {10, 540, 60, 40}, 1), {0, 2, 50, 20}, IN_PLACE, WHITE);
        if (isSmallShown)
            list.AddStretched(small, {60, 60, 8, 8}, IN_PLACE, WHITE);
        if (isOpen)
            list.AddStretched(Sprite::FromRegion(later, {10, 10, 60, 40}, 1), {50, 50, 50, 40}, IN_PLACE, WHITE);
    });
    const auto bar = Fill(GREEN, {-10, -10, SIDE + 20, 40});
    Screen::Capture();
    Screen::Capture();
    // The bar stood still: what it hides is no longer drawn, nor held.
    Graphics::ViewChanged();
    Screen::Capture();
    isSmallShown = true;
    GraphicsDevice& device = Window::Device();
    // Two strips' worth a frame: the room of the copy of four strips that opens first takes all of it, and waits for
    // a frame that uploads nothing of its own, as this one does its small picture.
    device.preparedBytes = 2 * 64 * 90 * 4;
    const int uploads = device.UploadCount();
    Graphics::ComesToDraw(std::vector{Sprite::FromRegion(first, {10, 90, 60, 200}, 1)}, 1);
    Graphics::ComesToDraw(std::vector{Sprite::FromRegion(later, {10, 10, 60, 40}, 1)}, 1, true);
    const Bitmap closed = Screen::Capture();
    EXPECT_FALSE(device.HoldsCopyOf(later)) << "what opens later waits for what opens first";
    // The room, then two strips a frame.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Screen::Capture().pixels, closed.pixels);
    EXPECT_TRUE(device.HoldsCopyOf(first));
    EXPECT_FALSE(device.HoldsCopyOf(later));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Screen::Capture().pixels, closed.pixels) << "what is made ready is not drawn before it shows";
    EXPECT_TRUE(device.HoldsCopyOf(later));
    EXPECT_EQ(device.UploadCount(), uploads + 4)
        << "the small picture, the two pages and the larger copy of the one under the bar";

    bar->SetEnabled(false);
    isOpen = true;
    const Bitmap open = Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 4) << "the first frame without the bar drew from what was made ready";
    Graphics::ViewChanged();
    EXPECT_EQ(Screen::Capture().pixels, open.pixels) << "as bands made for that frame alone draw it";

    // What a scene was coming to does not come in the next, though its time is not up: the first page, which the new
    // scene's first frame let go of, is not made again.
    const Texture next = WritePage(Noise(90, 1280), "never.page");
    Graphics::ComesToDraw(std::vector{Sprite::FromRegion(next, {10, 10, 60, 40}, 1)}, 1);
    const auto scene = Scenes::LoadNow("Preview", LoadMode::Additive);
    for (const auto& root : scene->Roots())
        root->SetActive(false);
    Scenes::SetActive(scene);
    for (int i = 0; i < 6; ++i)
        Screen::Capture();
    EXPECT_FALSE(device.HoldsCopyOf(first));
    EXPECT_FALSE(device.HoldsCopyOf(next));
}

TEST_P(Drawing, ACopyAheadThatWouldPassWhatTheFrameLeftOfItsBudgetWaitsForAFrameOfItsOwn) {
    // As above, but what comes in the glide's first frame is a strip of another page, and leaves half of the budget:
    // too little for the larger copy of the page with the band above, its room counted.
    const Texture page = WritePage(Noise(90, 1280), "waits.page"), coming = WritePage(Noise(90, 1280), "small.page");
    bool isComing = false;
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {20, 1100, 50, 30}, 1), {0, 0, 50, 60}, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {10, 540, 60, 40}, 1), {0, 100, 50, 40}, IN_PLACE, WHITE);
        if (isComing)
            list.AddStretched(Sprite::FromRegion(coming, {10, 1230, 60, 20}, 1), {50, 0, 60, 20}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    device.preparedBytes = 3 * 64 * 90 * 4;
    Screen::Capture();
    Screen::Capture();
    const int uploads = device.UploadCount();
    Graphics::GlidesTo(*camera, {SIDE / 2, 170});
    isComing = true;
    Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 1) << "the larger copy waited";
    Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 2)
        << "and was begun in the next frame, which uploaded nothing of its own";
    camera->Owner().SetPosition({SIDE / 2, 60, -10});
    for (int i = 0; i < 3; ++i)
        Screen::Capture();
    EXPECT_EQ(device.UploadCount(), uploads + 2);
}

TEST_P(Drawing, ATextureThatAViewMovingTowardsItFoundIsLetGoWithItsLastRenderer) {
    std::weak_ptr<TextureData> data;
    {
        const Texture picture(Noise(8, 8));
        data = picture.Data();
        const auto painter =
            Paint([picture](DrawList& list) { list.AddStretched(Sprite(picture), {0, 150, 40, 40}, IN_PLACE, WHITE); });
        Screen::Capture();
        camera->Owner().SetPosition({SIDE / 2, SIDE / 2 + 20, -10});
        Screen::Capture();
        DestroyNow(&painter->Owner());
    }
    test::RunFrames(1);
    Screen::Capture();
    EXPECT_TRUE(data.expired());
}

/// Draws `paint` from the whole texture and then, after a change of view, from the page that holds the same pixels,
/// and answers whether both look the same with only a band of the page held: less than `share` of the whole's bytes.
testing::AssertionResult DrawsAsTheWholeFromABand(const Bitmap& pixels,
                                                  const std::function<void(DrawList&, const Texture&)>& paint,
                                                  float share = 0.25f) {
    static int pages = 0;
    const Texture page = WritePage(pixels, fmt::format("band{}.page", ++pages)), whole(pixels);
    Texture shown = whole;
    const auto painter = SceneObject::Create("Painter")->AddComponent<Painter>();
    painter->paint = [&](DrawList& list) { paint(list, shown); };
    struct Gone {
        Ref<Painter> painter;
        ~Gone() { DestroyNow(&painter->Owner()); }
    } gone{painter};
    GraphicsDevice& device = Window::Device();
    const Bitmap wanted = Screen::Capture();
    const std::size_t wholeBytes = device.ResidentBytes();
    shown = page;
    Graphics::ViewChanged();
    if (Screen::Capture().pixels != wanted.pixels)
        return testing::AssertionFailure() << "the page draws other pixels than the whole";
    if (static_cast<float>(device.ResidentBytes()) >= share * static_cast<float>(wholeBytes))
        return testing::AssertionFailure()
               << fmt::format("the page holds {} bytes, the whole {}", device.ResidentBytes(), wholeBytes);
    return testing::AssertionSuccess();
}

TEST_P(Drawing, ABandHoldsTheRowsThatFilteringAndTheSmallerCopiesBlendInAtItsEdges) {
    // Twenty strips of rows, of which the tenth runs from row 576 to 639 (regions count from the bottom). Each picture
    // is stretched up and down, so that its edge blends in the rows beyond it: enlarged, its last row of pixels takes
    // in the row below, and shrunk across, its first takes in a texel of the smaller copies that begins rows above.
    const Bitmap pixels = Noise(96, 1280);
    const struct {
        const char* name;
        Rect region, rect;
    } cases[] = {
        {"enlarged, ending in row 639", {10, 1280 - 639.9f, 30, 20}, {0, 0, 30, 100}},
        {"shrunk across, beginning in row 577", {0, 1280 - 577.5f - 30, 96, 30}, {0, 0, 24, 100}},
    };
    for (const auto& [name, region, rect] : cases)
        EXPECT_TRUE(DrawsAsTheWholeFromABand(pixels, [&](DrawList& list, auto& texture) {
            list.AddStretched(Sprite::FromRegion(texture, region, 1), rect, IN_PLACE, WHITE);
        })) << name;
}

TEST_P(Drawing, ABandHoldsTheRowsOfEveryTriangleOfARun) {
    const Bitmap pixels = Noise(64, 1280);
    const auto corner = [](float x, float y, float v) { return Vertex{{x, y}, {x / SIDE, v}, WHITE}; };
    // A lone triangle, and a run whose last triangle lies on rows far from those of the others.
    const std::vector<Vertex> lone{corner(0, 0, 0.30f), corner(SIDE, 0, 0.30f), corner(0, SIDE, 0.33f)};
    const std::vector<Vertex> apart{corner(0, 0, 0.30f),     corner(SIDE, 0, 0.30f), corner(0, 50, 0.32f),
                                    corner(SIDE, 50, 0.32f), corner(0, 50, 0.70f),   corner(SIDE, 50, 0.70f),
                                    corner(0, SIDE, 0.72f)};
    const struct {
        const char* name;
        const std::vector<Vertex>& corners;
        std::vector<std::uint16_t> indices;
    } cases[] = {
        {"lone", lone, {0, 1, 2}},
        {"apart", apart, {0, 1, 2, 1, 3, 2, 4, 5, 6}},
    };
    for (const auto& [name, corners, indices] : cases)
        EXPECT_TRUE(DrawsAsTheWholeFromABand(pixels, [&](DrawList& list, auto& texture) {
            list.AddTriangles(texture, corners, indices, IN_PLACE);
        })) << name;
}

TEST_P(Drawing, ABandOfAPageBlendedOrMaskedWithHoldsAllOfItsPicturesRows) {
    // The picture spans five strips, and the one under it none. Shifted by a quarter, either way, the blended picture
    // shows its edge row over the rest.
    const Bitmap pixels = Noise(90, 1280);
    for (const float shift : {0.f, 0.25f, -0.25f})
        EXPECT_TRUE(DrawsAsTheWholeFromABand(
            pixels,
            [&](DrawList& list, const Texture& texture) {
                const Material blended{.blendTexture = Sprite::FromRegion(texture, {0, 200, 90, 300}, 1),
                                       .blendOffset = {0, shift}};
                list.AddStretched({}, WHOLE, IN_PLACE, WHITE, blended);
            },
            0.4f))
            << "blended, shifted by " << shift;

    // A mask takes the picture's alpha, which here is as varied as its colours.
    Bitmap mask = pixels;
    for (std::size_t i = 3; i < mask.pixels.size(); i += 4)
        mask.pixels[i] = mask.pixels[i - 3];
    EXPECT_TRUE(DrawsAsTheWholeFromABand(
        mask,
        [](DrawList& list, const Texture& texture) {
            list.PushMask(Sprite::FromRegion(texture, {0, 200, 90, 300}, 1), WHOLE, IN_PLACE);
            list.AddStretched({}, WHOLE, IN_PLACE, RED);
            list.PopClip();
        },
        0.4f))
        << "masked";
}

TEST_P(Drawing, ANewSceneOrViewUploadsOnlyTheBandsThatItDrawsAnewAndTrimsTheHeapsOnce) {
    const Texture page = WritePage(Noise(90, 1280), "kept.page");
    const Sprite green = SpriteOf(GREEN, 8);
    Rect region{10, 100, 60, 40};
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, region, 1), {0, 0, 60, 40}, IN_PLACE, WHITE);
        list.AddStretched(green, {70, 0, 20, 20}, IN_PLACE, WHITE);
    });
    GraphicsDevice& device = Window::Device();
    // What each frame uploads and how often the heaps are trimmed, over `frames` frames.
    const auto run = [&](int frames) {
        const int uploads = device.UploadCount(), trims = device.TrimCount();
        for (int frame = 0; frame < frames; ++frame)
            Screen::Capture();
        return std::pair(device.UploadCount() - uploads, device.TrimCount() - trims);
    };
    EXPECT_EQ(run(1), std::pair(2, 1)) << "the band and the picture, in the first frame of the test's scene";
    EXPECT_EQ(run(3), std::pair(0, 0));
    Graphics::ViewChanged();
    EXPECT_EQ(run(3), std::pair(0, 1)) << "the same band and picture are kept";
    region.y = 900;
    Graphics::ViewChanged();
    EXPECT_EQ(run(3), std::pair(1, 1)) << "the other band alone, once";

    const auto next = Scenes::LoadNow("Preview", LoadMode::Additive);
    for (const auto& root : next->Roots())
        root->SetActive(false);
    Scenes::SetActive(next);
    EXPECT_EQ(run(3), std::pair(0, 1));
}

// A software rasteriser keeps its copies of textures in the process's heaps. A copy of a quarter of a megabyte or more,
// such as a band of a page's strips or a small page, is mapped by itself and goes back to the system when it is
// dropped, rather than leaving a hole in a heap that later blocks fill only in part.
TEST_P(Drawing, ACopyOfAQuarterOfAMegabyteOrMoreGoesBackToTheSystemWhenDropped) {
    constexpr std::size_t PAGE_BYTES = 256 * 256 * 4;
    const Texture page = WritePage(Noise(256, 256), "mapped.page");
    // What capturing a frame keeps from one capture to the next, a quarter of a megabyte and more, is made first.
    Screen::Capture();
    const auto painter = Paint([&](DrawList& list) {
        list.AddStretched(Sprite::FromRegion(page, {0, 0, 256, 256}, 1), WHOLE, IN_PLACE, WHITE);
        // A corner at its size, so that the copy holds its full size too.
        list.AddStretched(Sprite::FromRegion(page, {0, 0, 10, 10}, 1), {0, 0, 10, 10}, IN_PLACE, WHITE);
    });
    const struct mallinfo2 before = mallinfo2();
    Screen::Capture();
    const struct mallinfo2 drawn = mallinfo2();
    ASSERT_TRUE(Window::Device().HoldsCopyOf(page));
    if (drawn.uordblks + drawn.hblkhd < before.uordblks + before.hblkhd + PAGE_BYTES)
        GTEST_SKIP() << "the driver keeps its copies of textures outside the process's heaps";
    EXPECT_GE(drawn.hblkhd, before.hblkhd + PAGE_BYTES) << "mapped by itself";

    // The rasteriser lets go of a texture once another is drawn in its place.
    painter->Owner().SetActive(false);
    const Sprite green = SpriteOf(GREEN, 8);
    Paint([&](DrawList& list) { list.AddStretched(green, WHOLE, IN_PLACE, WHITE); });
    Graphics::ViewChanged();
    Screen::Capture();
    EXPECT_FALSE(Window::Device().HoldsCopyOf(page));
    EXPECT_LE(mallinfo2().hblkhd + PAGE_BYTES, drawn.hblkhd) << "and handed back";
}

// The frames under a transition's cover draw only it, so the first of them lets go of what the scene before drew, and
// the scene under it is not loaded beside those pictures; once the transition has gone, its own go the same way.
// Where frames are not drawn, as under a driver between its shots, all go at once, and back to the system.
TEST_P(Drawing, ACoverLetsGoOfWhatItHidesAndATransitionGoneOfWhatOnlyItDrew) {
    constexpr std::size_t PAGE_BYTES = 512 * 1024 * 4;
    const Texture page = WritePage(Noise(512, 1024), "hidden.page"), curtain = WritePage(Noise(64, 64), "curtain.page");
    Paint([&](DrawList& list) {
        list.AddStretched(Sprite(page), WHOLE, IN_PLACE, WHITE);
        list.AddStretched(Sprite::FromRegion(page, {0, 0, 10, 10}, 1), {0, 0, 10, 10}, IN_PLACE, WHITE);
    });
    bool isCurtainDrawn = true;
    const auto cover = Paint([&](DrawList& list) {
        if (isCurtainDrawn)
            list.AddStretched(Sprite(curtain), WHOLE, IN_PLACE, WHITE);
    });
    cover->overlay = true;
    cover->SetEnabled(false);
    GraphicsDevice& device = Window::Device();
    test::RunFrames(1);
    Screen::Capture();
    ASSERT_TRUE(device.HoldsCopyOf(page));

    // Frames drawn: the first under the cover holds only what it draws, and nothing is read again.
    cover->SetEnabled(true);
    Graphics::CoverWith(cover);
    const int uploads = device.UploadCount();
    const Bitmap covered = Screen::Capture();
    EXPECT_FALSE(device.HoldsCopyOf(page));
    EXPECT_TRUE(device.HoldsCopyOf(curtain));
    EXPECT_EQ(device.UploadCount(), uploads + 1) << "the curtain's page alone";
    Graphics::CoverWith({});
    Screen::Capture();
    EXPECT_TRUE(device.HoldsCopyOf(page) && device.HoldsCopyOf(curtain)) << "a frame drawn holds what it draws";
    isCurtainDrawn = false;
    Graphics::LetGoOfUndrawn();
    const Bitmap uncovered = Screen::Capture();
    EXPECT_TRUE(device.HoldsCopyOf(page));
    EXPECT_FALSE(device.HoldsCopyOf(curtain)) << "once its transition is gone";
    Screen::Capture();
    EXPECT_TRUE(device.HoldsCopyOf(page)) << "only the next frame lets go";

    // Frames not drawn: all at once.
    const struct mallinfo2 held = mallinfo2();
    test::RunFrames(10);
    Graphics::CoverWith(cover);
    EXPECT_EQ(device.ResidentBytes(), 0u);
    EXPECT_FALSE(device.HoldsCopyOf(page));
    if (held.hblkhd >= PAGE_BYTES)
        EXPECT_LE(mallinfo2().hblkhd + PAGE_BYTES, held.hblkhd) << "handed back to the system";
    Graphics::CoverWith({});
    EXPECT_EQ(Screen::Capture().pixels, uncovered.pixels);
    isCurtainDrawn = true;
    Graphics::CoverWith(cover);
    EXPECT_EQ(Screen::Capture().pixels, covered.pixels);
    Graphics::CoverWith({});
}

// The draw call that frees what the rasteriser holds of the last call's pictures draws plain colour, which the frames
// have drawn, rather than with a program of its own.
TEST_P(Drawing, LettingGoOfAllWhereNoFramesAreDrawnHandsBackWhatTheLastCallDrewWithAProgramTheFramesMade) {
    constexpr std::size_t PICTURE_BYTES = 1024 * 1024 * 4;
    const Texture picture(Noise(1024, 1024));
    Fill(RED);
    // Over the plain colour, so drawn after it.
    Paint([&](DrawList& list) { list.AddStretched(Sprite(picture), {10, 10, 80, 80}, IN_PLACE, WHITE); });
    const auto cover = Fill(GREEN);
    cover->overlay = true;
    cover->SetEnabled(false);
    const Bitmap before = Screen::Capture();
    GraphicsDevice& device = Window::Device();
    const int made = device.ProgramsMade();
    test::RunFrames(10);
    const struct mallinfo2 held = mallinfo2();
    cover->SetEnabled(true);
    Graphics::CoverWith(cover);
    EXPECT_EQ(device.ResidentBytes(), 0u);
    EXPECT_LE(mallinfo2().hblkhd + PICTURE_BYTES, held.hblkhd) << "the rasteriser's copy, back to the system";
    EXPECT_EQ(device.ProgramsMade(), made);
    cover->SetEnabled(false);
    Graphics::CoverWith({});
    EXPECT_EQ(Screen::Capture().pixels, before.pixels);
}

TEST_P(Drawing, CamerasKeepToTheirViewportAndMaskAndGradeOnlyThemselves) {
    const auto top = AddCamera();
    top->viewport = {0, 0.5f, 1, 0.5f};
    top->orthographicSize = SIDE / 4.f;
    top->backgroundColor = BLUE;
    top->cullingMask = 1 << static_cast<int>(Layer::UI);
    Fill({1, 0.4f, 0});
    Fill(RED, {0, 0, 20, SIDE})->Owner().layer = Layer::UI;
    Fill(RED, {80, 0, 20, SIDE})->overlay = true;
    camera->Owner().AddComponent<ColorGrading>()->lookupTable =
        ColorGrading::MakeLookupTable([](Color color) { return Color{color.b, color.r, color.g}; });
    EXPECT_TRUE(Shows({{50, 25, {0, 1, 0.4f}}, {10, 25, GREEN}, {50, 75, BLUE}, {10, 75, RED}, {90, 25, RED}}));
    top->depth = -1;
    EXPECT_TRUE(Shows({{10, 75, GREEN}}));
}

TEST_P(Drawing, ATrailFollowsItsObjectAndFadesAway) {
    const auto trail = SceneObject::Create("Comet")->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 10;
    for (int x = 20; x <= 80; x += 10) {
        trail->Owner().SetPosition({x, 50, 0});
        Engine::Step();
    }
    EXPECT_TRUE(Shows({{25, 53, WHITE}, {75, 47, WHITE}, {50, 57, BLACK}, {85, 50, BLACK}}));
    for (int frame = 0; frame < 30; ++frame)
        Engine::Step();
    EXPECT_TRUE(Shows({{50, 50, BLACK}}));
}

TEST_P(Drawing, EightTexturesAndAnyMaterialsShareABatchAndWhatIsUnseenIsLeftOut) {
    std::vector<Sprite> sprites;
    std::vector<Spot> spots;
    for (int i = 0; i < 9; ++i) {
        sprites.push_back(SpriteOf({i / 8.f, 0, 1}));
        spots.push_back({i * 10 + 5, 50, {i / 8.f, 0, 1}});
    }
    Paint([&](DrawList& list) {
        for (int i = 0; i < 9; ++i) {
            const Rect column{i * 10.f, 0, 10, SIDE};
            list.AddStretched(sprites[i], column, IN_PLACE, WHITE, {.additive = i % 2 == 0, .fill = i % 3 ? 1 : 0.9f});
            list.AddStretched(SpriteOf(RED), column, IN_PLACE, Color::Clear());
            list.AddStretched(SpriteOf(RED), {200, 0, 10, 10}, IN_PLACE, WHITE);
        }
    });
    EXPECT_TRUE(Shows(spots));
    const FrameStats stats = Graphics::DrawFrame(WHOLE);
    EXPECT_EQ(stats.batches, 2);
    EXPECT_EQ(stats.drawCalls, GetParam() ? 9 : 2);
    EXPECT_EQ(stats.triangles, 18);
}

TEST_P(Drawing, RunsOfOneTextureJoinWhereNothingDrawnBetweenThemLiesOverThem) {
    const Sprite red = SpriteOf(RED), green = SpriteOf(GREEN);
    // Side by side, in turn: a software rasteriser draws all the red, then all the green.
    std::vector<std::pair<Sprite, Rect>> pieces;
    for (int i = 0; i < 4; ++i)
        pieces.emplace_back(i % 2 ? green : red, Rect{i * 25.f, 0, 20, 20});
    Paint([&](DrawList& list) {
        for (const auto& [sprite, rect] : pieces)
            list.AddStretched(sprite, rect, IN_PLACE, WHITE);
    });
    EXPECT_TRUE(Shows({{10, 10, RED}, {35, 10, GREEN}, {60, 10, RED}, {85, 10, GREEN}}));
    EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? 2 : 1);

    // Red, green over it and red again over that: each stays where it was.
    pieces = {{red, {0, 40, 60, 60}}, {green, {20, 60, 60, 30}}, {red, {40, 70, 10, 10}}, {green, {80, 0, 10, 10}}};
    EXPECT_TRUE(Shows({{10, 50, RED}, {25, 65, GREEN}, {45, 75, RED}, {70, 65, GREEN}, {85, 5, GREEN}}));
    EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? 3 : 1);
}

TEST_P(Drawing, ARunWaitsOnlyForTheRunsBeforeItThatItOverlaps) {
    struct Piece {
        const Sprite* sprite;
        Rect rect;
        Color color;
    };
    // The numbers are from another texture than the buttons and stars.
    const Sprite art = SpriteOf(WHITE), digits = SpriteOf(WHITE);
    std::vector<Piece> pieces;
    Paint([&](DrawList& list) {
        for (const auto& [sprite, rect, color] : pieces)
            list.AddStretched(*sprite, rect, IN_PLACE, color);
    });

    // Buttons up a diagonal, each with its number at its top right and its star at its bottom left: the box around
    // the first two numbers holds the second star, and each star shares a run with the next button, though the stars
    // and buttons overlap no number.
    std::vector<Spot> spots;
    for (int i = 0; i < 3; ++i) {
        const float at = i * 30.f;
        pieces.insert(
            pieces.end(),
            {{&art, {at, at, 20, 20}, RED}, {&digits, {at + 12, at + 12, 8, 8}, GREEN}, {&art, {at, at, 6, 6}, BLUE}});
        spots.insert(spots.end(), {{i * 30 + 16, i * 30 + 16, GREEN},
                                   {i * 30 + 3, i * 30 + 3, BLUE},
                                   {i * 30 + 10, i * 30 + 10, RED},
                                   {i * 30 + 25, i * 30 + 5, BLACK}});
    }
    EXPECT_TRUE(Shows(spots));
    EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? 2 : 1);

    // A number over the second of two buttons in one run waits for the whole run, though the first lies clear of it;
    // the number before them, over nothing, is drawn with it after the run that has a number over it.
    pieces = {{&digits, {80, 80, 10, 10}, GREEN},
              {&art, {0, 0, 20, 20}, RED},
              {&art, {40, 0, 20, 20}, RED},
              {&digits, {45, 5, 8, 8}, GREEN}};
    EXPECT_TRUE(Shows({{49, 9, GREEN}, {55, 15, RED}, {85, 85, GREEN}}));
    EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? 2 : 1);
}

TEST_P(Drawing, ArtOfAKindThatWaitsForOtherArtIsDrawnWithTheArtOfItsKindBeforeIt) {
    // A button clear of all else, a number, and a button over the number: the first button waits for the number to be
    // drawn, so that both buttons take one stretch, and one call, small art at full size and a quarter of it too.
    const Sprite art(Texture(Bitmap::Filled(40, 40, RED))), digits = SpriteOf(GREEN);
    for (const int size : {40, 10}) {
        SCOPED_TRACE(size);
        const auto painter = Paint([&](DrawList& list) {
            list.AddStretched(art, {0, 0, 40, 40}, IN_PLACE, WHITE);
            list.AddStretched(digits, {45, 45, 10, 10}, IN_PLACE, WHITE);
            list.AddStretched(art, {50, 50, static_cast<float>(size), static_cast<float>(size)}, IN_PLACE, WHITE);
        });
        EXPECT_TRUE(Shows({{20, 20, RED}, {47, 47, GREEN}, {53, 53, RED}, {44 + size, 44 + size, RED}}));
        EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? 2 : 1);
        DestroyNow(&painter->Owner());
    }
    // The same with white art, the button over the number tinted: drawn with the untinted one, it keeps its colour.
    const Sprite white(Texture(Bitmap::Filled(40, 40, WHITE)));
    Paint([&](DrawList& list) {
        list.AddStretched(white, {0, 0, 40, 40}, IN_PLACE, WHITE);
        list.AddStretched(digits, {45, 45, 10, 10}, IN_PLACE, WHITE);
        list.AddStretched(white, {50, 50, 40, 40}, IN_PLACE, BLUE);
    });
    EXPECT_TRUE(Shows({{20, 20, WHITE}, {47, 47, GREEN}, {53, 53, BLUE}, {84, 84, BLUE}}));
}

TEST_P(Drawing, TheKindDrawnNextIsTheOneThatLeavesFewestOfItsRunsWaiting) {
    struct Piece {
        const Sprite* sprite;
        Rect rect;
        Color color;
    };
    const Sprite art = SpriteOf(WHITE), digits = SpriteOf(WHITE), other = SpriteOf(WHITE);
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<Spot> spots;
        int softwareCalls;
    };
    const std::vector<Case> cases = {
        // Drawing the heading's number first, as the first run of the list, would leave the buttons' numbers waiting
        // for their buttons, and take a call more for them.
        {"a heading's number above buttons with theirs",
         {{&digits, {40, 80, 20, 10}, GREEN},
          {&art, {0, 0, 20, 20}, RED},
          {&digits, {5, 5, 8, 8}, GREEN},
          {&art, {30, 0, 20, 20}, RED},
          {&digits, {35, 5, 8, 8}, GREEN}},
         {{50, 85, GREEN}, {9, 9, GREEN}, {39, 9, GREEN}, {17, 17, RED}, {25, 10, BLACK}},
         2},
        // The numbers have more runs free than the buttons, but one of them waits for a button.
        {"two headings' numbers and a button's",
         {{&digits, {0, 80, 20, 10}, GREEN},
          {&art, {0, 0, 20, 20}, RED},
          {&digits, {5, 5, 8, 8}, GREEN},
          {&other, {40, 0, 20, 20}, BLUE},
          {&digits, {60, 80, 20, 10}, GREEN}},
         {{10, 85, GREEN}, {70, 85, GREEN}, {9, 9, GREEN}, {17, 17, RED}, {50, 10, BLUE}},
         3},
        // A badge over its button waits only for the button, which its own kind draws.
        {"a badge over a button, a number elsewhere between them",
         {{&art, {0, 0, 20, 20}, RED}, {&digits, {60, 60, 10, 10}, GREEN}, {&art, {10, 10, 20, 20}, BLUE}},
         {{5, 5, RED}, {20, 20, BLUE}, {65, 65, GREEN}},
         2},
    };
    const Case* shown = nullptr;
    Paint([&](DrawList& list) {
        for (const auto& [sprite, rect, color] : shown->pieces)
            list.AddStretched(*sprite, rect, IN_PLACE, color);
    });
    for (const Case& each : cases) {
        shown = &each;
        EXPECT_TRUE(Shows(each.spots)) << each.name;
        EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? each.softwareCalls : 1) << each.name;
    }
}

TEST_P(Drawing, OfALongStripOnlyTheQuadsOrTrianglesInViewAreKept) {
    // Two quads, the second far out of view, as quads and as triangles that share their corners.
    std::vector<Vertex> quads, corners;
    for (const float left : {0.f, 300.f})
        for (const Vec2& corner : {Vec2(0, 0), Vec2(50, 0), Vec2(50, SIDE), Vec2(0, SIDE)})
            quads.push_back({.position = corner + Vec2(left, 0), .color = GREEN});
    // A quad that reaches into view by its last corner alone is kept.
    for (const Vec2& corner : {Vec2(150, 0), Vec2(300, 0), Vec2(300, SIDE), Vec2(60, SIDE)})
        quads.push_back({.position = corner, .color = GREEN});
    for (const float x : {0.f, 50.f, 300.f, 350.f})
        for (const float y : {0, SIDE})
            corners.push_back({.position = {x, y}, .color = GREEN});
    // A triangle that reaches into view from beside it is kept.
    const std::vector<std::uint16_t> triangles{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 2, 3, 4};
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "triangles" : "quads");
        const auto strip = Paint([&](DrawList& list) {
            if (indexed)
                list.AddTriangles({}, corners, triangles, IN_PLACE);
            else
                list.AddQuads({}, quads, IN_PLACE);
        });
        EXPECT_TRUE(Shows({{25, 50, GREEN}, {75, 50, indexed ? GREEN : BLACK}}));
        if (!indexed)
            EXPECT_TRUE(Shows({{75, 95, GREEN}}));
        EXPECT_EQ(Graphics::MeasureFrame().triangles, indexed ? 3 : 4);
        strip->Owner().SetActive(false);
    }
}

TEST_P(Drawing, AStripInViewKeepsEveryQuadButOneThatLiesNowhere) {
    // Three quads in view, the middle one moved: one whose corners are not numbers lies nowhere and is left out, as it
    // is from a strip that reaches out of view by any side, which also leaves out the quad beyond.
    const float nowhere = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Vec2 moved;
        int triangles;
    } cases[] = {{"in place", {0, 0}, 6}, {"nowhere", {nowhere, nowhere}, 4}};
    const struct {
        const char* side;
        std::optional<Vec2> at;
    } beyond[] = {{"", std::nullopt},
                  {", reaching out on the right", Vec2(SIDE + 10, 40)},
                  {", reaching out on the left", Vec2(-30, 40)},
                  {", reaching out at the top", Vec2(35, SIDE + 10)},
                  {", reaching out at the bottom", Vec2(35, -30)}};
    const auto quad = [](std::vector<Vertex>& quads, Vec2 at) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(20, 0), Vec2(20, 20), Vec2(0, 20)})
            quads.push_back({.position = corner + at, .color = GREEN});
    };
    for (const auto& [what, moved, triangles] : cases) {
        for (const auto& [side, at] : beyond) {
            std::vector<Vertex> quads;
            for (int i = 0; i < 3; ++i)
                quad(quads, Vec2(30.f * i + 5, 40) + (i == 1 ? moved : Vec2(0)));
            if (at)
                quad(quads, *at);
            const auto strip = Paint([&](DrawList& list) { list.AddQuads({}, quads, IN_PLACE); });
            EXPECT_EQ(Graphics::MeasureFrame().triangles, triangles) << what << side;
            strip->Owner().SetActive(false);
        }
    }
}

TEST(DrawList, AColourPacksEachChannelAsItsByteAlone) {
    // Four channels are packed at once; each must come out as `UnitToByte` makes it, at the edges of its bytes too.
    const float nowhere = std::numeric_limits<float>::quiet_NaN(), far = std::numeric_limits<float>::infinity();
    const float values[] = {
        0,       -0.f,   0.5f / 255,  std::nextafter(0.5f / 255, 1.f), 0.5f, 1 - 0.5f / 255, 1, 1.5f, -2, far, -far,
        nowhere, 1e-30f, 254.5f / 255};
    for (const float r : values)
        for (const float g : {0.f, 1.f, nowhere})
            for (const float a : values) {
                const PackedColor packed = Pack({r, g, r / 3, a});
                const PackedColor wanted{UnitToByte(r), UnitToByte(g), UnitToByte(r / 3), UnitToByte(a)};
                EXPECT_EQ(packed, wanted) << r << " " << g << " " << a;
            }
}

TEST(DrawList, QuadsGivenPlacedAddWhatTheSameQuadsAddedWithTheIdentityDo) {
    // Placed quads take a quicker way where nothing would be cut, masked or placed otherwise by the identity, and the
    // plain way elsewhere; both must give the same bytes, whatever the quads and the list around them are.
    const Texture page(Bitmap::Filled(4, 4, RED));
    const Sprite beneath = SpriteOf(GREEN, 4), mask = Halves(Color::Clear(), WHITE);
    const float nowhere = std::numeric_limits<float>::quiet_NaN(), far = std::numeric_limits<float>::infinity();
    Material added, tinted, faded, filled;
    added.additive = true;
    tinted.tint = {0.5f, 1, 0.25f, 0.6f};
    faded.tint = {1, 1, 1, 0.001f};
    filled.fill = 0.5f;
    const auto inView = [](std::vector<PlacedQuad>& quads) { quads.resize(3); };
    const struct {
        const char* what;
        std::function<void(std::vector<PlacedQuad>&)> change;
        std::function<void(DrawList&)> before;
        const Material* material;
    } cases[] = {
        {"in view", inView, {}, nullptr},
        {"one quad", [](auto& quads) { quads.resize(1); }, {}, nullptr},
        {"two, one out of view",
         [](auto& quads) {
             quads.resize(2);
             for (Vec2& corner : quads[1].corners)
                 corner += Vec2(500, 0);
         },
         {},
         nullptr},
        {"a zero that loses its sign", [](auto& quads) { quads[1].corners[0] = {-0.f, -0.f}; }, {}, nullptr},
        {"reaching out of view", [](auto& quads) { quads[2].corners[2] = {SIDE + 30, SIDE + 30}; }, {}, nullptr},
        {"one wholly out of view",
         [](auto& quads) {
             for (Vec2& corner : quads[2].corners)
                 corner += Vec2(500, 0);
         },
         {},
         nullptr},
        {"a corner that is not a number", [=](auto& quads) { quads[1].corners[1].y = nowhere; }, {}, nullptr},
        {"a later corner that is not a number", [=](auto& quads) { quads[2].corners[3].x = nowhere; }, {}, nullptr},
        {"a corner at infinity", [=](auto& quads) { quads[1].corners[3].x = far; }, {}, nullptr},
        {"a corner at infinity upwards", [=](auto& quads) { quads[1].corners[2].y = far; }, {}, nullptr},
        {"a corner at minus infinity", [=](auto& quads) { quads[1].corners[0].x = -far; }, {}, nullptr},
        {"a corner at minus infinity upwards", [=](auto& quads) { quads[1].corners[0].y = -far; }, {}, nullptr},
        {"clear",
         [](auto& quads) {
             for (PlacedQuad& quad : quads)
                 quad.color.a = 0;
         },
         {},
         nullptr},
        {"one clear", [](auto& quads) { quads[0].color.a = 0; }, {}, nullptr},
        {"the last clear", [](auto& quads) { quads.back().color.a = 0; }, {}, nullptr},
        {"after a shape of the same page", inView,
         [&](DrawList& list) { list.AddStretched(Sprite(page), {0, 0, 10, 10}, IN_PLACE, WHITE); }, nullptr},
        {"under a turned clip", inView,
         [](DrawList& list) { list.PushClip({0, -100, 200, 200}, glm::rotate(IN_PLACE, PI / 4, {0, 0, 1})); }, nullptr},
        {"under an upright clip", inView, [](DrawList& list) { list.PushClip({10, 10, 40, 40}, IN_PLACE); }, nullptr},
        {"under a mask", inView,
         [&](DrawList& list) { list.PushMask(mask, {-10, -10, SIDE + 20, SIDE + 20}, IN_PLACE); }, nullptr},
        {"partly over what is left out", inView, [](DrawList& list) { list.LeaveOut({{0, 0}, {30, SIDE}}); }, nullptr},
        {"adding light", inView, {}, &added},
        {"tinted", inView, {}, &tinted},
        {"faded out by its tint", inView, {}, &faded},
        {"filled in part", inView, {}, &filled},
    };
    for (const auto& [what, change, before, material] : cases) {
        std::vector<PlacedQuad> quads;
        for (int i = 0; i < 4; ++i) {
            const Vec2 at(25.f * i + 3, 10.f * i + 5);
            quads.push_back({{at, at + Vec2(20, 2), at + Vec2(18, 22), at + Vec2(-2, 20)},
                             {0.25f, 0.5f},
                             {0.75f, 1},
                             {0.2f * i, 1, 0.5f, 0.3f + 0.2f * i}});
        }
        change(quads);
        Box around;
        for (const PlacedQuad& quad : quads)
            for (const Vec2& corner : quad.corners)
                around.Include(corner);
        std::vector<Vertex> spelled;
        for (const auto& [corners, low, high, color] : quads)
            spelled.insert(spelled.end(), {{corners[0], low, color},
                                           {corners[1], {high.x, low.y}, color},
                                           {corners[2], high, color},
                                           {corners[3], {low.x, high.y}, color}});
        DrawList placed(WHOLE), plain(WHOLE);
        const Material& shading = material ? *material : Material{};
        for (DrawList* list : {&placed, &plain}) {
            if (before)
                before(*list);
            list->AddSprite(beneath, IN_PLACE, WHITE);
        }
        placed.AddPlaced(page, quads, around, shading);
        plain.AddQuads(page, spelled, IN_PLACE, shading);
        const Geometry &got = placed.Result(), &wanted = plain.Result();
        ASSERT_EQ(got.vertices.size(), wanted.vertices.size()) << what;
        EXPECT_EQ(std::memcmp(got.vertices.data(), wanted.vertices.data(), got.vertices.size() * sizeof(DeviceVertex)),
                  0)
            << what;
        EXPECT_EQ(got.indices, wanted.indices) << what;
        ASSERT_EQ(got.batches.size(), wanted.batches.size()) << what;
        for (std::size_t i = 0; i < got.batches.size(); ++i) {
            EXPECT_EQ(got.batches[i].textures, wanted.batches[i].textures) << what;
            ASSERT_EQ(got.batches[i].runs.size(), wanted.batches[i].runs.size()) << what;
            for (std::size_t j = 0; j < got.batches[i].runs.size(); ++j) {
                const Geometry::Run &a = got.batches[i].runs[j], &b = wanted.batches[i].runs[j];
                EXPECT_EQ(std::tie(a.firstIndex, a.indexCount, a.slot, a.secondSlot, a.shading),
                          std::tie(b.firstIndex, b.indexCount, b.slot, b.secondSlot, b.shading))
                    << what;
            }
        }
    }
}

TEST(DrawList, PlacesEachCornerOfAShapeAsTheMatrixTakesItAlone) {
    // The corners of a shape are placed four at a time, each as `Project` places it, whatever their number and the
    // matrix; which of them reach into view or show decides what is drawn, in whichever four they lie.
    const Texture page(Bitmap::Filled(4, 4, RED));
    std::mt19937 chance(7);
    std::uniform_real_distribution<float> anywhere(-40, 140);
    const Mat4 matrices[] = {
        IN_PLACE, glm::translate(IN_PLACE, {3.3f, -7.1f, 0}),
        glm::scale(glm::rotate(glm::translate(IN_PLACE, {51.7f, 13.9f, 0}), 0.71f, {0, 0, 1}), {1.37f, -0.83f, 1})};
    for (const Mat4& matrix : matrices)
        for (const std::size_t count : {3, 4, 5, 6, 7, 8, 12, 13, 16}) {
            std::vector<Vertex> corners(count);
            for (Vertex& corner : corners)
                corner = {{anywhere(chance), anywhere(chance)}, {0.5f, 0.5f}, {1, 1, 1, 0.5f}};
            corners[count / 2].position.x = -0.f;
            std::vector<std::uint16_t> triangles;
            for (std::uint16_t i = 0; i + 2 < count; ++i)
                triangles.insert(triangles.end(),
                                 {0, static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(i + 2)});
            DrawList list(Rect{-1000, -1000, 2000, 2000});
            list.AddTriangles(page, corners, triangles, matrix);
            const Geometry& got = list.Result();
            ASSERT_EQ(got.vertices.size(), count) << count;
            for (std::size_t i = 0; i < count; ++i) {
                const Vec2 wanted = Project(matrix, corners[i].position);
                EXPECT_EQ(std::memcmp(&got.vertices[i].position, &wanted, sizeof(Vec2)), 0) << count << " " << i;
            }
        }
    // Four quads out of view, or clear, but for one corner of one of them, in each of the four places of a four.
    for (std::size_t lonely = 0; lonely < 16; ++lonely) {
        std::vector<Vertex> outOfView(16, Vertex{{500, 500}, {0, 0}, WHITE});
        outOfView[lonely].position = {50, 50};
        std::vector<Vertex> clear(16, Vertex{{50, 50}, {0, 0}, Color::Clear()});
        clear[lonely].color = WHITE;
        for (const auto& [what, corners] : {std::pair("in view", outOfView), std::pair("showing", clear)}) {
            DrawList list(WHOLE);
            list.AddQuads(page, corners, IN_PLACE);
            EXPECT_FALSE(list.Result().indices.empty()) << what << " " << lonely;
        }
    }
}

TEST(DrawList, AListMadeAgainKeepsTheRoomOfItsRunsAndGivesWhatAFreshOneGives) {
    // Every view of every frame makes its batches anew, after a reset or under a shape that hides all before it;
    // those let go of keep their room for the next, and the geometry is that of a list that never had any.
    const Sprite red = SpriteOf(RED);
    const auto many = [&](DrawList& list) {
        for (int i = 0; i < 40; ++i)
            list.AddStretched(i % 2 ? red : Sprite(), {0, 0, 10, 10}, IN_PLACE, WHITE);
    };
    const auto few = [&](DrawList& list) {
        list.AddStretched(red, {0, 0, 10, 10}, IN_PLACE, WHITE);
        list.AddStretched({}, {10, 0, 10, 10}, IN_PLACE, GREEN);
    };
    DrawList fresh(WHOLE);
    few(fresh);
    const auto cover = [](DrawList& list) { list.AddStretched({}, WHOLE, IN_PLACE, BLUE); };
    for (const bool isCovered : {false, true}) {
        DrawList list(WHOLE);
        many(list);
        if (isCovered)
            cover(list);
        else
            list.Reset(WHOLE);
        few(list);
        if (isCovered) {
            fresh.Reset(WHOLE);
            cover(fresh);
            few(fresh);
        }
        const Geometry &got = list.Result(), &wanted = fresh.Result();
        ASSERT_EQ(got.batches.size(), 1u) << isCovered;
        EXPECT_GE(got.batches[0].runs.capacity(), 40u) << isCovered;
        ASSERT_EQ(got.vertices.size(), wanted.vertices.size()) << isCovered;
        EXPECT_EQ(std::memcmp(got.vertices.data(), wanted.vertices.data(), got.vertices.size() * sizeof(DeviceVertex)),
                  0)
            << isCovered;
        EXPECT_EQ(got.indices, wanted.indices) << isCovered;
        EXPECT_EQ(got.batches[0].textures, wanted.batches[0].textures) << isCovered;
        ASSERT_EQ(got.batches[0].runs.size(), wanted.batches[0].runs.size()) << isCovered;
        for (std::size_t j = 0; j < got.batches[0].runs.size(); ++j) {
            const Geometry::Run &a = got.batches[0].runs[j], &b = wanted.batches[0].runs[j];
            EXPECT_EQ(std::tie(a.firstIndex, a.indexCount, a.slot, a.secondSlot, a.shading),
                      std::tie(b.firstIndex, b.indexCount, b.slot, b.secondSlot, b.shading))
                << isCovered;
        }
    }
}

TEST_P(Drawing, TheFirstRunsOfAViewThatStayAsTheyWereAreDrawnFromTheirPictureToTheLastBit) {
    // Landscapes under a square that moves every frame, whose texture's pixels change in the fifth frame and which move
    // by a pixel in the eighth. Thin blended slivers, as a road's soft edges are, have a picture by their count of
    // triangles; a few by what their pixels cost: art over the whole view, over three fifths of it above a plain sky,
    // or drawn at half its size over half of it; but not a plain colour, or art over three fifths, nor such art that
    // reaches as far again out of view, beside or above it.
    GraphicsDevice& device = Window::Device();
    constexpr int SLIVERS = 90;
    constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();
    const std::uint8_t white[4] = {255, 255, 255, 255}, green[4] = {0, 255, 0, 255};
    Texture paint(1, 1, Texture::Format::Rgba);
    const auto [pairs, triangles] = Slivers(SLIVERS);
    const auto gradient = [](int width, int height) {
        Bitmap bitmap = Bitmap::Filled(width, height, {});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.SetPixel(x, y, {static_cast<float>(x % 97) / 97, static_cast<float>(y) / height, 0.5f, 1});
        return Sprite(Texture(bitmap));
    };
    // A texel of the texture that changes in a corner, and over it art over `area`, from a texture of `texels`.
    const auto art = [&](Rect area, Vec2i texels) {
        return [area, sprite = gradient(texels.x, texels.y), &paint](DrawList& list, const Mat4& moved) {
            list.AddStretched(Sprite(paint), {0, 0, 1, 1}, moved, WHITE);
            list.AddStretched(sprite, area, moved, WHITE);
        };
    };
    const auto overSky = [](std::function<void(DrawList&, const Mat4&)> above) {
        return [above](DrawList& list, const Mat4& moved) {
            list.AddStretched({}, WHOLE, moved, BLUE);
            above(list, moved);
        };
    };
    const Rect threeFifths{0, 0, SIDE, 3 * SIDE / 5};
    const struct {
        const char* name;
        std::function<void(DrawList&, const Mat4&)> landscape;
        std::size_t stillTriangles;
        bool isKept;
    } cases[] = {
        {"slivers", [&](DrawList& list, const Mat4& moved) { list.AddTriangles(paint, pairs, triangles, moved); },
         2 * SLIVERS, true},
        {"art", art(WHOLE, {SIDE, SIDE}), NEVER, true},
        {"art over a sky", overSky(art(threeFifths, {SIDE, 3 * SIDE / 5})), NEVER, true},
        {"art at half its size", art({0, 0, SIDE, SIDE / 2}, {2 * SIDE, SIDE}), NEVER, true},
        {"a plain colour", [](DrawList& list, const Mat4& moved) { list.AddStretched({}, WHOLE, moved, BLUE); }, NEVER,
         false},
        {"art over three fifths", art(threeFifths, {SIDE, 3 * SIDE / 5}), NEVER, false},
        {"art reaching out of view", art({-SIDE, 0, 2 * SIDE, 3 * SIDE / 5}, {2 * SIDE, 3 * SIDE / 5}), NEVER, false},
        {"art reaching out of view above", art({0, 0, 3 * SIDE / 5, 2 * SIDE}, {3 * SIDE / 5, 2 * SIDE}), NEVER, false},
    };
    const Sprite square = SpriteOf(RED);
    int frame = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto landscape = Paint(
            [&](DrawList& list) { each.landscape(list, glm::translate(Mat4(1), Vec3(frame < 7 ? 0 : 1, 0, 0))); });
        const auto mover = Paint(
            [&](DrawList& list) { list.AddStretched(square, {5.f * frame, 40, 10, 10}, IN_PLACE, {1, 1, 1, 0.6f}); });
        const auto play = [&] {
            std::vector<std::pair<Bitmap, bool>> shots;
            paint.Update(0, 0, 1, 1, white);
            for (frame = 0; frame < 10; ++frame) {
                if (frame == 4)
                    paint.Update(0, 0, 1, 1, green);
                shots.emplace_back(Screen::Capture(), device.StillTrianglesDrawn() > 0);
            }
            return shots;
        };
        device.stillTriangles = each.stillTriangles;
        const auto kept = play();
        device.stillTriangles = 0;
        const auto drawn = play();
        device.stillTriangles = GraphicsDevice::STILL_TRIANGLES;
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(kept[i].first.pixels == drawn[i].first.pixels) << "frame " << i;
            EXPECT_FALSE(drawn[i].second);
            // Alike twice in a row, their picture is kept, and drawn from in the frames after while they stay.
            EXPECT_EQ(kept[i].second, GetParam() && each.isKept && (i == 2 || i == 3 || i == 6 || i == 9))
                << "frame " << i;
        }
        DestroyNow(&landscape->Owner());
        DestroyNow(&mover->Owner());
    }
}

TEST_P(Drawing, AFrameDrawnFromThePictureOfItsFirstRunsGivesTheDriverOnlyTheVerticesOfThoseAfterIt) {
    // Thin slivers kept as a picture by their count of triangles, then a square that moves over them in every frame and
    // a bar that does not: once the picture is drawn, only the square's and the bar's vertices go to the driver, and
    // the frames are those drawn with no picture.
    GraphicsDevice& device = Window::Device();
    constexpr int SLIVERS = 90;
    const Sprite paint = SpriteOf(WHITE), square = SpriteOf(RED);
    const auto [pairs, triangles] = Slivers(SLIVERS);
    int frame = 0;
    const auto painter = Paint([&](DrawList& list) {
        list.AddTriangles(paint.GetTexture(), pairs, triangles, IN_PLACE);
        list.AddStretched(square, {5.f * frame, 40, 10, 10}, IN_PLACE, {1, 1, 1, 0.6f});
        list.AddStretched(paint, {0, 70, SIDE, 10}, IN_PLACE, {0.2f, 0.4f, 1, 0.5f});
    });
    const auto play = [&] {
        std::vector<std::pair<Bitmap, std::size_t>> shots;
        for (frame = 0; frame < 5; ++frame)
            shots.emplace_back(Screen::Capture(), device.VerticesGiven());
        return shots;
    };
    device.stillTriangles = 2 * SLIVERS;
    const auto kept = play();
    device.stillTriangles = 0;
    const auto drawn = play();
    device.stillTriangles = GraphicsDevice::STILL_TRIANGLES;
    const std::size_t all = pairs.size() + 8;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(kept[i].first.pixels == drawn[i].first.pixels) << "frame " << i;
        EXPECT_EQ(drawn[i].second, all) << "frame " << i;
        // Alike twice in a row, the slivers are kept, and drawn from their picture in the frames after.
        EXPECT_EQ(kept[i].second, GetParam() && i >= 2 ? 8 : all) << "frame " << i;
    }
    DestroyNow(&painter->Owner());
}

TEST_P(Drawing, ThePictureOfAViewsFirstRunsIsLeftOutUnderABarAcrossTheFootOfTheView) {
    // A landscape of art over the whole view, kept as a picture, a square that moves over it in every frame, and a bar
    // of plain colour over the lowest fifth drawn after them: the picture is drawn only above the bar's top, a row to
    // spare, unless the bar shows what is under it, leaves a pixel beside it, or does not reach the foot of the view.
    GraphicsDevice& device = Window::Device();
    Bitmap gradient = Bitmap::Filled(SIDE, SIDE, {});
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            gradient.SetPixel(x, y, {static_cast<float>(x % 97) / 97, static_cast<float>(y) / SIDE, 0.5f, 1});
    const Sprite art{Texture(gradient)}, square = SpriteOf(RED);
    const struct {
        const char* name;
        Rect bar;
        Color color;
        int hidden;
    } cases[] = {
        {"across the foot", {-10, -10, SIDE + 20, 30}, BLUE, 19},
        {"just across", {0, 0, SIDE, 20}, BLUE, 19},
        {"clear", {-10, -10, SIDE + 20, 30}, {0, 0, 1, 0.99f}, 0},
        {"a pixel short of the side", {1, -10, SIDE + 20, 30}, BLUE, 0},
        {"above the foot", {-10, 1, SIDE + 20, 19}, BLUE, 0},
    };
    int frame = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto painter = Paint([&](DrawList& list) {
            list.AddStretched(art, WHOLE, IN_PLACE, WHITE);
            list.AddStretched(square, {5.f * frame, 10, 10, 30}, IN_PLACE, {1, 1, 1, 0.6f});
            list.AddStretched({}, each.bar, IN_PLACE, each.color);
        });
        const auto play = [&] {
            std::vector<std::pair<Bitmap, int>> shots;
            for (frame = 0; frame < 6; ++frame)
                shots.emplace_back(Screen::Capture(), device.StillTrianglesDrawn() > 0 ? device.StillRowsHidden() : -1);
            return shots;
        };
        const auto kept = play();
        device.stillTriangles = 0;
        const auto drawn = play();
        device.stillTriangles = GraphicsDevice::STILL_TRIANGLES;
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(kept[i].first.pixels == drawn[i].first.pixels) << "frame " << i;
            // Alike twice in a row, it is kept; the cases' landscapes are alike.
            if (i >= 2)
                EXPECT_EQ(kept[i].second, GetParam() ? each.hidden : -1) << "frame " << i;
        }
        DestroyNow(&painter->Owner());
    }
}

TEST_P(Drawing, AShapeThatFadesToClearAtItsLastCornerIsDrawn) {
    std::vector<Vertex> quad;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(SIDE, 0), Vec2(SIDE, SIDE), Vec2(0, SIDE)})
        quad.push_back({.position = corner, .color = GREEN});
    quad.back().color.a = 0;
    Paint([&](DrawList& list) { list.AddQuads({}, quad, IN_PLACE); });
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 2);
}

TEST_P(Drawing, ArtOfOnePictureShowsEachShapesTintAndLightAsItsOwn) {
    // Of one red picture, a triangle at the left and then one at the right, each as it is, tinted, or adding its light
    // to the blue; one triangle each, for a call may take up a shape of another kind at its last triangle. They take
    // one call, unless the left reaches far out of view, past the pixels that a call spares, which parts them.
    const Color dark{0.5f, 1, 1}, darkRed{0.5f, 0, 0}, added{1, 0, 1};
    const struct {
        const char* name;
        Color leftTint, rightTint;
        bool isLeftAdded, isRightAdded;
        float leftReach;
        Color left, right;
    } cases[] = {
        {"tinted at the right", WHITE, dark, false, false, 0, RED, darkRed},
        {"tinted at the left", dark, WHITE, false, false, 0, darkRed, RED},
        {"adding at the right", WHITE, WHITE, false, true, 0, RED, added},
        {"adding at the left", WHITE, WHITE, true, false, 0, added, RED},
        {"adding in a call of its own", WHITE, WHITE, false, true, 400, RED, added},
    };
    camera->backgroundColor = BLUE;
    const Texture red(Bitmap::Filled(16, 16, RED));
    const std::uint16_t corners[] = {0, 1, 2};
    for (const auto& each : cases) {
        const auto painter = Paint([&](DrawList& list) {
            const float reach = each.leftReach;
            const Vertex left[] = {{{-reach, 0}, {0, 0}, each.leftTint},
                                   {{50, 0}, {1, 0}, each.leftTint},
                                   {{-reach, 2 * (50 + reach)}, {0, 1}, each.leftTint}};
            const Vertex right[] = {{{50, 0}, {0, 0}, each.rightTint},
                                    {{SIDE, 0}, {1, 0}, each.rightTint},
                                    {{SIDE, SIDE}, {1, 1}, each.rightTint}};
            list.AddTriangles(red, left, corners, IN_PLACE, {.additive = each.isLeftAdded});
            list.AddTriangles(red, right, corners, IN_PLACE, {.additive = each.isRightAdded});
        });
        EXPECT_TRUE(Shows({{10, 30, each.left}, {90, 30, each.right}})) << each.name;
        EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() && each.leftReach > 0 ? 2 : 1) << each.name;
        DestroyNow(&painter->Owner());
    }
}

TEST_P(Drawing, ArtHidesWhatIsUnderItOnlyWhereItIsOpaque) {
    // Green, with its first quarter of rows clear.
    Bitmap art = Bitmap::Filled(64, 64, GREEN);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            art.SetPixel(x, y, Color::Clear());
    const Texture texture(art);
    Fill(RED);
    Paint([&](DrawList& list) {
        const auto quad = [](float bottom, float low, float high) {
            return std::array<Vertex, 4>{{{{0, bottom}, {0, low}, WHITE},
                                          {{SIDE, bottom}, {1, low}, WHITE},
                                          {{SIDE, bottom + 50}, {1, high}, WHITE},
                                          {{0, bottom + 50}, {0, high}, WHITE}}};
        };
        list.AddQuads(texture, quad(0, 0, 0.25f), IN_PLACE);
        list.AddQuads(texture, quad(50, 0.5f, 1), IN_PLACE);
    });
    EXPECT_TRUE(Shows({{50, 25, RED}, {50, 75, GREEN}}));
}

TEST_P(Drawing, WhatOpaqueArtDrawnAfterACallHidesOfItIsLeftOutAndThePictureStaysTheSame) {
    GraphicsDevice& device = Window::Device();
    // Drawn from a picture, the haze would not be drawn by a call of its own.
    device.stillTriangles = 0;
    device.hiddenPixelsACall = 100;
    // A translucent haze over the whole screen and beyond, and a small one, tinted and so drawn by a call of its own,
    // under the card that is drawn after them, as rays behind a card; the same art opaque drawn before the haze, which
    // the haze lies over; the art opaque but for a clear corner, which hides nothing; and more haze over the card.
    Bitmap haze = Noise(64, 64), holed = Noise(64, 64);
    for (std::size_t alpha = 3; alpha < haze.pixels.size(); alpha += 4)
        haze.pixels[alpha] = 100;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            holed.SetPixel(x, y, Color::Clear());
    const Sprite hazy{Texture(haze)}, card{Texture(Noise(64, 64))}, holedCard{Texture(holed)};
    Fill(RED);
    Paint([&](DrawList& list) {
        list.AddStretched(card, {0, 0, 30, 30}, IN_PLACE, WHITE);
        list.AddStretched(hazy, {-10, -10, SIDE + 20, SIDE + 20}, IN_PLACE, WHITE);
        list.AddStretched(hazy, {45, 45, 10, 10}, IN_PLACE, {1, 1, 1, 0.8f});
        list.AddStretched(card, {20, 30, 60, 40}, IN_PLACE, WHITE);
        list.AddStretched(holedCard, {10, 75, 30, 20}, IN_PLACE, WHITE);
        list.AddStretched(hazy, {30, 40, 20, 20}, IN_PLACE, {1, 1, 1, 0.5f});
    });
    // Which of a texture's squares are opaque is known once it is uploaded, from the frame after its first.
    Screen::Capture();
    const Bitmap picture = Screen::Capture();
    if (GetParam()) {
        // The card's 60 by 40 pixels of the haze over the screen and of the red beneath, the small haze's 10 by 10,
        // and the red under the art drawn first, 30 by 30.
        EXPECT_NEAR(static_cast<double>(device.PixelsLeftOutUnder()), 2 * 2400 + 100 + 900, 20);
        EXPECT_GT(device.CallsDrawnAgain(), 0);
    }
    device.hiddenPixelsACall = 0;
    EXPECT_EQ(Screen::Capture().pixels, picture.pixels);
    EXPECT_EQ(device.PixelsLeftOutUnder(), 0u);
    device.hiddenPixelsACall = GraphicsDevice::HIDDEN_PIXELS_A_CALL;
    device.stillTriangles = GraphicsDevice::STILL_TRIANGLES;
}

TEST_P(Drawing, WhatCoversDrawnAfterACallLeaveOfItIsDrawnToTheLastPixelBesideAndBetweenThem) {
    GraphicsDevice& device = Window::Device();
    device.stillTriangles = 0;
    device.hiddenPixelsACall = 1;
    // Haze over the whole screen under cards drawn after it: one at no whole pixel, so that its edges cover pixels
    // only in part, two a pixel apart, and one that ends a pixel short of the screen's right edge.
    Bitmap haze = Noise(64, 64);
    for (std::size_t alpha = 3; alpha < haze.pixels.size(); alpha += 4)
        haze.pixels[alpha] = 100;
    const Sprite hazy{Texture(haze)}, card{Texture(Noise(64, 64))};
    Fill(RED);
    Paint([&](DrawList& list) {
        list.AddStretched(hazy, {0, 0, SIDE, SIDE}, IN_PLACE, WHITE);
        list.AddStretched(card, {10.7f, 10.7f, 30.6f, 30.6f}, IN_PLACE, WHITE);
        list.AddStretched(card, {50, 50, 20, 20}, IN_PLACE, WHITE);
        list.AddStretched(card, {71, 50, 20, 20}, IN_PLACE, WHITE);
        list.AddStretched(card, {50, 80, SIDE - 51, 10}, IN_PLACE, WHITE);
    });
    Screen::Capture();
    const Bitmap picture = Screen::Capture();
    if (GetParam())
        EXPECT_GT(device.PixelsLeftOutUnder(), 0u);
    device.hiddenPixelsACall = 0;
    EXPECT_EQ(Screen::Capture().pixels, picture.pixels);
    // So too in a view that does not begin at the corner of what it is drawn on, as a picture letterboxed in a window.
    const auto letterboxed = [&] {
        return device.Capture(SIDE + 40, SIDE + 20, [] { Graphics::DrawFrame({30, 12, SIDE, SIDE}); }).pixels;
    };
    const auto whole = letterboxed();
    device.hiddenPixelsACall = 1;
    letterboxed();
    EXPECT_EQ(letterboxed(), whole);
    if (GetParam())
        EXPECT_GT(device.PixelsLeftOutUnder(), 0u);
    device.hiddenPixelsACall = GraphicsDevice::HIDDEN_PIXELS_A_CALL;
    device.stillTriangles = GraphicsDevice::STILL_TRIANGLES;
}

TEST_P(Drawing, ShrunkArtIsSmoothedAndArtAtItsSizeStaysSharp) {
    constexpr int STRIPES = 48;
    Bitmap stripes = Bitmap::Filled(STRIPES, STRIPES, BLACK);
    for (int y = 0; y < STRIPES; ++y)
        for (int x = 1; x < STRIPES; x += 2)
            stripes.SetPixel(x, y, WHITE);
    const Sprite sprite{Texture(stripes)};
    const Color grey{0.5f, 0.5f, 0.5f};
    // A third of its size, each pixel centred on one stripe: unsmoothed, they would show black and white in turn. Drawn
    // together with the full size, and then alone.
    const auto both = Paint([&](DrawList& list) {
        list.AddStretched(sprite, {0, 0, STRIPES, STRIPES}, IN_PLACE, WHITE);
        list.AddStretched(sprite, {60, 0, STRIPES / 3, STRIPES / 3}, IN_PLACE, WHITE);
    });
    EXPECT_TRUE(Shows({{0, 10, BLACK}, {1, 10, WHITE}, {46, 40, BLACK}, {47, 40, WHITE}}));
    const std::vector<Spot> smoothed{{60, 5, grey}, {61, 5, grey}, {62, 5, grey}, {75, 10, grey}};
    EXPECT_TRUE(Shows(smoothed));
    DestroyNow(&both->Owner());
    Paint([&](DrawList& list) { list.AddStretched(sprite, {60, 0, STRIPES / 3, STRIPES / 3}, IN_PLACE, WHITE); });
    EXPECT_TRUE(Shows(smoothed));
}

TEST_P(Drawing, SmallArtAtSeveralSizesSharesACallAndLargeArtKeepsItsOwn) {
    constexpr int STRIPES = 48;
    Bitmap stripes = Bitmap::Filled(STRIPES, STRIPES, BLACK);
    for (int y = 0; y < STRIPES; ++y)
        for (int x = 1; x < STRIPES; x += 2)
            stripes.SetPixel(x, y, WHITE);
    const Sprite sprite{Texture(stripes)};
    // Enlarged and opaque over the whole screen and beyond, in all some 90 thousand pixels, more than a call spares,
    // and then 40 thousand, which it spares; on it small copies at a half and a quarter of the size in turn.
    float side = 3 * SIDE;
    Paint([&](DrawList& list) {
        list.AddStretched(sprite, {(SIDE - side) / 2, (SIDE - side) / 2, side, side}, IN_PLACE, WHITE);
        for (int i = 0; i < 4; ++i) {
            const float small = i % 2 ? STRIPES / 4 : STRIPES / 2;
            list.AddStretched(sprite, {60, i * 25.f, small, small}, IN_PLACE, WHITE);
        }
    });
    const Color grey{0.5f, 0.5f, 0.5f};
    EXPECT_TRUE(Shows({{65, 5, grey}, {65, 30, grey}, {75, 60, grey}, {63, 78, grey}}));
    EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, GetParam() ? 2 : 1);
    side = 2 * SIDE;
    EXPECT_TRUE(Shows({{65, 5, grey}, {65, 30, grey}, {75, 60, grey}, {63, 78, grey}}));
    EXPECT_EQ(Graphics::DrawFrame(WHOLE).drawCalls, 1);
}

} // namespace
} // namespace zorbel
