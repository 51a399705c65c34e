/*
 * Times frames of a moving crowd of sprites, once only measured and once drawn into a picture.
 * Both benchmarks build a camera and 2,000 drifting sprites under one root, then time an engine
 * step followed by a frame. The step moves the sprites, so the geometry differs from frame to
 * frame. Each benchmark destroys its crowd after the loop, or the next one would step and count it
 * too.
 */
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace zorbel {
namespace {

constexpr int SPRITE_COUNT = 2'000;

/// Bounces about inside the camera's view.
class Drifter : public Component {
    void OnFrame() override {
        const Vec3 position = Owner().LocalPosition();
        // The side decides the new sign, not a plain flip: at x = 2.1 a velocity of 0.5 or -0.5
        // becomes -0.5, so a sprite still outside on the next frame keeps heading inwards.
        if (std::abs(position.x) > 2)
            velocity.x = -std::copysign(velocity.x, position.x);
        if (std::abs(position.y) > 3.7f)
            velocity.y = -std::copysign(velocity.y, position.y);
        Owner().SetLocalPosition(position + velocity * Time::Delta());
    }

    Vec3 velocity{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
};
COMPONENT(Drifter);

Ref<SceneObject> MakeCrowd() {
    const auto root = SceneObject::Create("Crowd");
    root->AddComponent<Camera>();
    const std::vector<Sprite> sprites = Sprite::FindAll("Flags/");
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        const auto object = SceneObject::Create("Sprite", root);
        object->SetLocalPosition({Random::Range(-2.f, 2.f), Random::Range(-3.7f, 3.7f), 0});
        object->SetLocalScale(0.4f);
        object->AddComponent<Drifter>();
        const auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprites.at(i % sprites.size());
        renderer->sortingOrder = Random::Range(0, 10);
    }
    return root;
}

/// The game's own share of a frame: moving, sorting and building the geometry.
void MovingSprites(benchmark::State& state) {
    const auto crowd = MakeCrowd();
    FrameStats stats;
    for (auto _ : state) {
        Engine::Step();
        stats = Graphics::MeasureFrame();
    }
    // Two triangles make a sprite, so 4,000 triangles count as 2,000. The stats are those of the
    // last frame.
    state.counters["sprites"] = stats.triangles / 2.0;
    state.counters["batches"] = stats.batches;
    DestroyNow(crowd);
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);

/// The same with the graphics driver's share, up to the picture read back at 720x1280.
void MovingSpritesDrawn(benchmark::State& state) {
    const auto crowd = MakeCrowd();
    // Taken outside the timed loop, so that what a first drawing sets up is not counted.
    Screen::Capture();
    FrameStats stats;
    for (auto _ : state) {
        Engine::Step();
        Window::Device().Capture(Screen::Width(), Screen::Height(),
                                 [&] { stats = Graphics::DrawFrame(Rect::FromCorners({0, 0}, Screen::Size())); });
    }
    state.counters["draw_calls"] = stats.drawCalls;
    DestroyNow(crowd);
}
BENCHMARK(MovingSpritesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zorbel
