#include "platform/particles/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleGraphic.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/render/Box.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zorbel {

using namespace test;

namespace {

/// A screen of 100 by 100 pixels, with a camera that shows a world unit as a pixel from the origin up.
void LookAtAHundredPixels() {
    Screen::SetSize(100, 100);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 50;
    camera->Owner().SetPosition({50, 50, -10});
}

} // namespace

TEST(ParticleSystem, DeactivatesAfterItsChildrenAndPlaysAgainWithoutTouchingTheGamesRandomNumbers) {
    Random::Seed(5);
    const auto effect = Spawn(R"(
ParticleSystem: {burst: 12, lifetime: 0.2, speed: [10, 20], whenDone: Deactivate}
/Late: {ParticleSystem: {burst: 1, delay: 0.5, lifetime: 0.3}}
)");
    for (int round = 0; round < 2; ++round) {
        effect->SetActive(true);
        RunFrames();
        EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), 12);
        RunSeconds(0.7);
        EXPECT_TRUE(effect->IsActive());
        RunSeconds(0.2);
        EXPECT_FALSE(effect->IsActive());
    }
    const float next = Random::Value();
    Random::Seed(5);
    EXPECT_EQ(next, Random::Value());
}

// A child switched off has no part in its effect: it is not played with it, and the effect ends without it.
TEST(ParticleSystem, AnEffectLeavesOutItsChildrenThatAreSwitchedOff) {
    const auto effect = Spawn(R"(
ParticleSystem: {burst: 1, lifetime: 0.2, whenDone: Deactivate}
/Off: {active: false, ParticleSystem: {loop: true, rate: 10, lifetime: 1}}
)");
    effect->GetComponent<ParticleSystem>()->Play();
    RunSeconds(0.5);
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(effect->Find("Off")->GetComponent<ParticleSystem>()->ParticleCount(), 0);
}

// A pooled burst is enabled again and again: it keeps the view fitted to it while it stays where it was, and is fitted
// anew once it has been moved between the world and a canvas while it was off.
TEST(ParticleSystem, AnEffectEnabledAgainIsDrawnByTheViewOfWhereItNowIs) {
    const auto canvas = Spawn("Canvas: {}");
    const auto effect = Spawn("ParticleSystem: {burst: 1, lifetime: 9, radius: 24, speed: 0}");
    const auto system = effect->GetComponent<ParticleSystem>();
    // Born 24 art units from the middle, in the units of where the effect now is.
    const auto bornAt = [&] {
        RunFrames();
        EXPECT_EQ(system->ParticleCount(), 1);
        return system->ParticleCount() == 1 ? Length(system->Particles()[0].position) : 0.f;
    };
    const auto renderer = effect->GetComponent<ParticleRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_NEAR(bornAt(), 24 / ART_UNITS_PER_WORLD_UNIT, 1e-6f);
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(effect->GetComponent<ParticleRenderer>(), renderer);
    EXPECT_NEAR(bornAt(), 24 / ART_UNITS_PER_WORLD_UNIT, 1e-6f);
    effect->SetActive(false);
    effect->SetParent(canvas);
    effect->SetActive(true);
    EXPECT_FALSE(effect->GetComponent<ParticleRenderer>());
    EXPECT_TRUE(effect->GetComponent<ParticleGraphic>());
    EXPECT_NEAR(bornAt(), 24, 1e-4f);
    effect->SetActive(false);
    effect->SetParent(nullptr);
    effect->SetActive(true);
    EXPECT_NEAR(bornAt(), 24 / ART_UNITS_PER_WORLD_UNIT, 1e-6f);
}

TEST(ParticleSystem, CanBeSteppedByHandWhileTheGameStandsStill) {
    const auto system =
        Spawn("ParticleSystem: {burst: 1, lifetime: 9, speed: 240, spread: 0}")->GetComponent<ParticleSystem>();
    Time::SetScale(0);
    RunSeconds(1);
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_NEAR(system->Particles()[0].position.y, 0.5, 1e-4);
}

TEST(ParticleSystem, FallsInTheWorldByTheHeightOfWhatHoldsItWhateverItsWidth) {
    // Squashed or stretched across, as a bouncing piece is, a burst in the world falls as one of its height does.
    Time::SetScale(0);
    const auto fallen = [](Vec3 scale) {
        const auto effect = Spawn("ParticleSystem: {burst: 1, lifetime: 9, speed: 0, gravity: 50, worldSpace: true}");
        effect->SetLocalScale(scale);
        RunFrames();
        const auto system = effect->GetComponent<ParticleSystem>();
        system->Simulate(0.5f);
        EXPECT_EQ(system->ParticleCount(), 1);
        return system->ParticleCount() == 1 ? system->Particles()[0].velocity.y : 0.f;
    };
    const float upright = fallen(Vec3(1));
    EXPECT_LT(upright, 0);
    EXPECT_FLOAT_EQ(fallen({3, 1, 1}), upright);
    EXPECT_FLOAT_EQ(fallen({1, 2, 1}), 2 * upright);
}

TEST(ParticleSystem, DropsEachParticleAtTheEndOfItsOwnLifeAndKeepsTheOthersInOrder) {
    const auto system =
        Spawn("ParticleSystem: {burst: 40, lifetime: [0.1, 1], speed: [1, 9]}")->GetComponent<ParticleSystem>();
    Time::SetScale(0);
    RunFrames();
    system->Simulate(0.02f);
    const std::vector<Particle> born(system->Particles().begin(), system->Particles().end());
    ASSERT_EQ(born.size(), 40);
    system->Simulate(0.4f);
    std::vector<float> expected, left;
    for (const Particle& particle : born)
        if (particle.lifetime > particle.age + 0.4f)
            expected.push_back(particle.lifetime);
    for (const Particle& particle : system->Particles())
        left.push_back(particle.lifetime);
    EXPECT_GT(expected.size(), 5);
    EXPECT_LT(expected.size(), 35);
    EXPECT_EQ(left, expected);
}

TEST(ParticleSystem, ColoursAndSteersItsParticlesOverTheirLifeFromWhereverTheyAreSet) {
    LookAtAHundredPixels();
    // Eighty pixels wide; a tenth of a local unit is 24 pixels.
    const auto system = Spawn(R"(
at: [50, 50]
scale: 240
ParticleSystem:
  {burst: 1, lifetime: 2, speed: 0, size: 80, sprites: [fx_dot], colorOverLife: ["#ff0000", "#0000ff"], velocityY: [0.1, 0.1], alphaOverLife: [1, 1]}
)")
                            ->GetComponent<ParticleSystem>();
    Time::SetScale(0);
    RunFrames();
    system->Simulate(1);
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_NEAR(system->Particles()[0].position.y, 0.1, 1e-4);
    const auto at = [](int y) { return Screen::Capture().Pixel(50, 99 - y); };
    EXPECT_NEAR(at(74).r, 0.5f, 0.05f);
    EXPECT_NEAR(at(74).b, 0.5f, 0.05f);
    EXPECT_EQ(at(74).g, 0);

    system->Particles()[0].position.y = -0.2f;
    system->Simulate(0.5f);
    EXPECT_NEAR(system->Particles()[0].position.y, -0.15, 1e-4);
    EXPECT_NEAR(at(14).b, 0.75f, 0.05f);
    EXPECT_EQ(at(74), Color::Black());
}

TEST(ParticleSystem, GivesTheListOnlyTheParticlesThatShow) {
    LookAtAHundredPixels();
    const auto system = Spawn(R"(
at: [50, 50]
scale: 240
ParticleSystem: {lifetime: 9, speed: 0, size: 20, sprites: [fx_dot]}
)")
                            ->GetComponent<ParticleSystem>();
    Time::SetScale(0);
    system->Emit(4);
    RunFrames();
    ASSERT_EQ(system->ParticleCount(), 4);
    // Two in view, one far beyond it and one wholly faded.
    const Vec3 places[] = {{0, 0, 0}, {0.05f, 0, 0}, {10, 0, 0}, {0, 0.05f, 0}};
    for (int i = 0; i < 4; ++i)
        system->Particles()[i].position = places[i];
    system->Particles()[3].color.a = 0;
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 4);
    system->Particles()[3].color.a = 1;
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 6);
    // A system without sprites has nothing to draw its particles with.
    system->sprites.clear();
    EXPECT_EQ(Graphics::MeasureFrame().triangles, 0);
}

// The system tests its particles' boxes itself where the list would test them against its bounds alone, and leaves
// the rest to the list: what a band left out or a clip hides is not given to the list at all, which would otherwise
// place its corners unindexed or cut the whole strip.
TEST(ParticleSystem, GivesTheListOnlyWhatItsClipShowsAndNothingOfWhatItLeavesOut) {
    const auto system = Spawn("{scale: 240, ParticleSystem: {lifetime: 9, speed: 0, size: 4, alphaOverLife: [1, 1], "
                              "worldSpace: true}}")
                            ->GetComponent<ParticleSystem>();
    system->sprites = {Sprite(Texture(Bitmap::Filled(2, 2, {1, 0, 0, 1})))};
    Time::SetScale(0);
    system->Emit(6);
    RunFrames();
    ASSERT_EQ(system->ParticleCount(), 6);
    // Along the middle of a view of 100 units, the last beyond it.
    for (int i = 0; i < 6; ++i)
        system->Particles()[i].position = Vec3(i < 5 ? 10 + 20 * i : 150, 50, 0);
    const Mat4 IN_PLACE(1);
    const struct {
        const char* what;
        std::function<void(DrawList&)> before;
        std::size_t drawn;
    } cases[] = {
        {"in view", [](DrawList&) {}, 5},
        {"beside a band left out", [](DrawList& list) { list.LeaveOut({{0, 0}, {40, 100}}); }, 3},
        {"after the band",
         [](DrawList& list) {
             list.LeaveOut({{0, 0}, {40, 100}});
             list.LeaveOut({});
         },
         5},
        {"in an upright clip", [&](DrawList& list) { list.PushClip({45, 0, 100, 100}, IN_PLACE); }, 3},
    };
    for (const auto& [what, before, drawn] : cases) {
        DrawList list({0, 0, 100, 100});
        before(list);
        system->Draw(list, Color::White());
        EXPECT_EQ(list.Result().vertices.size(), 4 * drawn) << what;
        EXPECT_EQ(list.Result().indices.size(), 6 * drawn) << what;
    }
}

TEST(ParticleSystem, DrawsAParticleThatReachesIntoViewFromBeyondAnyOfItsCorners) {
    // One particle at each corner of the view, most of it beyond two of the view's sides: what reaches in is drawn.
    LookAtAHundredPixels();
    const auto system = Spawn("{at: [50, 50], scale: 240, ParticleSystem: {lifetime: 9, speed: 0, size: 20, "
                              "alphaOverLife: [1, 1], worldSpace: true}}")
                            ->GetComponent<ParticleSystem>();
    constexpr Color RED{1, 0, 0, 1};
    system->sprites = {Sprite(Texture(Bitmap::Filled(2, 2, RED)))};
    Time::SetScale(0);
    system->Emit(1);
    RunFrames();
    ASSERT_EQ(system->ParticleCount(), 1);
    Particle& particle = system->Particles()[0];
    // Turned each way, so that each of its own corners is the one that reaches in, and half way, so that it reaches
    // in by one of its tips alone.
    for (const float rotation : {0.f, 45.f, 90.f, 180.f, 270.f})
        for (const auto [x, y] : {std::pair{-6, -6}, {106, -6}, {-6, 106}, {106, 106}}) {
            particle.position = Vec3(x, y, 0);
            particle.size = 20;
            particle.rotation = rotation;
            const Bitmap picture = Screen::Capture();
            // The pixel of the view nearest the particle's middle.
            EXPECT_EQ(picture.Pixel(std::clamp(x, 0, 99), 99 - std::clamp(y, 0, 99)), RED)
                << "at " << x << ", " << y << " turned " << rotation;
        }
}

TEST(ParticleSystem, TurnsEachParticleWithinItsOwnSpaceOrTheWorlds) {
    LookAtAHundredPixels();
    const struct {
        float parentAngle, rotation;
        bool worldSpace;
        const char* seen;
    } cases[] = {
        {0, 0, false, "-"},   {0, 45, false, "/"}, {0, -45, false, "\\"}, {45, 0, false, "/"},
        {45, 45, false, "|"}, {45, 0, true, "-"},  {0, 90, false, "|"},
    };
    constexpr Color RED{1, 0, 0, 1};
    for (const auto& [parentAngle, rotation, worldSpace, seen] : cases) {
        // A bar sixty pixels long and fifteen wide, in the middle of the screen.
        const auto parent = Spawn(fmt::format("{{at: [50, 50], angle: {}, scale: 240}}", parentAngle));
        const auto system =
            Spawn(fmt::format("ParticleSystem: {{lifetime: 9, speed: 0, size: 60, worldSpace: {}}}", worldSpace),
                  parent)
                ->GetComponent<ParticleSystem>();
        system->sprites = {Sprite(Texture(Bitmap::Filled(8, 2, RED)))};
        Time::SetScale(0);
        system->Emit(1);
        RunFrames();
        ASSERT_EQ(system->ParticleCount(), 1);
        Particle& particle = system->Particles()[0];
        particle.position = worldSpace ? Vec3(50, 50, 0) : Vec3(0);
        particle.rotation = rotation;
        particle.size = 60;

        const Bitmap picture = Screen::Capture();
        std::string lines;
        const struct {
            int x, y;
            char line;
        } probes[] = {{20, 0, '-'}, {0, 20, '|'}, {14, 14, '/'}, {14, -14, '\\'}};
        for (const auto& [x, y, line] : probes)
            if (picture.Pixel(50 + x, 49 - y) == RED && picture.Pixel(50 - x, 49 + y) == RED)
                lines += line;
        EXPECT_EQ(lines, seen) << "turned " << parentAngle << " and " << rotation
                               << (worldSpace ? " in the world" : "");
        DestroyNow(parent);
    }
}

TEST(ParticleSystem, ShowsEachParticleTheSpriteOfItsAge) {
    LookAtAHundredPixels();
    const auto system = Spawn("{at: [50, 50], scale: 240, ParticleSystem: {lifetime: 8, speed: 0, size: 40, animate: "
                              "true, alphaOverLife: [1, 1]}}")
                            ->GetComponent<ParticleSystem>();
    constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};
    system->sprites = {Sprite(Texture(Bitmap::Filled(2, 2, RED))), Sprite(Texture(Bitmap::Filled(2, 2, BLUE)))};
    Time::SetScale(0);
    system->Emit(1);
    RunFrames();
    ASSERT_EQ(system->ParticleCount(), 1);
    for (const auto& [age, shown] : {std::pair{1.f, RED}, {3.f, RED}, {5.f, BLUE}}) {
        system->Particles()[0].age = age;
        EXPECT_EQ(Screen::Capture().Pixel(50, 50), shown) << "at " << age << " seconds of 8";
    }
    // Sprites given anew are drawn from the next frame, those of another size at theirs.
    constexpr Color GREEN{0, 1, 0, 1};
    system->sprites = {Sprite(Texture(Bitmap::Filled(2, 2, GREEN))), Sprite(Texture(Bitmap::Filled(2, 2, RED)))};
    EXPECT_EQ(Screen::Capture().Pixel(50, 50), RED);
    system->sprites[1] = Sprite(Texture(Bitmap::Filled(2, 1, BLUE)));
    const Bitmap wide = Screen::Capture();
    EXPECT_EQ(wide.Pixel(50, 50), BLUE);
    EXPECT_NE(wide.Pixel(50, 35), BLUE) << "half as tall as it is wide";
    system->sprites.pop_back();
    EXPECT_EQ(Screen::Capture().Pixel(50, 50), GREEN);
    // A sprite let go and one made after it, which the heap is apt to place where the other lay, are told apart.
    const Texture tall(Bitmap::Filled(1, 2, BLUE));
    system->sprites.clear();
    system->sprites.push_back(Sprite(tall));
    const Bitmap narrow = Screen::Capture();
    EXPECT_EQ(narrow.Pixel(50, 50), BLUE);
    EXPECT_NE(narrow.Pixel(35, 50), BLUE) << "half as wide as it is tall";
}

// Systems that show the same sprites, as a pool's bursts do, share what they need of them; one whose sprites change
// shows its own, and the others what they showed.
TEST(ParticleSystem, SystemsOfTheSameSpritesEachShowTheirOwnOnceOneOfThemChanges) {
    LookAtAHundredPixels();
    constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, GREEN{0, 1, 0, 1};
    const std::vector<Sprite> sprites{Sprite(Texture(Bitmap::Filled(2, 2, RED))),
                                      Sprite(Texture(Bitmap::Filled(2, 2, BLUE)))};
    std::vector<Ref<ParticleSystem>> systems;
    for (const int x : {20, 50, 80}) {
        systems.push_back(Spawn(fmt::format("{{at: [{}, 50], scale: 240, ParticleSystem: {{lifetime: 8, speed: 0, "
                                            "size: 20, animate: true, alphaOverLife: [1, 1]}}}}",
                                            x))
                              ->GetComponent<ParticleSystem>());
        systems.back()->sprites = sprites;
    }
    Time::SetScale(0);
    for (const auto& system : systems)
        system->Emit(1);
    RunFrames();
    const auto shown = [&](float age) {
        for (const auto& system : systems)
            system->Particles()[0].age = age;
        const Bitmap picture = Screen::Capture();
        return std::vector{picture.Pixel(20, 50), picture.Pixel(50, 50), picture.Pixel(80, 50)};
    };
    EXPECT_EQ(shown(5), (std::vector{BLUE, BLUE, BLUE}));
    systems[1]->sprites[1] = Sprite(Texture(Bitmap::Filled(2, 2, GREEN)));
    EXPECT_EQ(shown(5), (std::vector{BLUE, GREEN, BLUE}));
    systems[2]->sprites[1] = systems[1]->sprites[1];
    systems[0]->sprites = {sprites[1], sprites[0]};
    EXPECT_EQ(shown(5), (std::vector{RED, GREEN, GREEN}));
    EXPECT_EQ(shown(1), (std::vector{BLUE, RED, RED}));
}

TEST(ParticleSystem, ShowsParticlesOfSpritesOnTwoPagesEachFromItsOwn) {
    LookAtAHundredPixels();
    const auto system =
        Spawn("{at: [50, 50], scale: 240, ParticleSystem: {lifetime: 8, speed: 0, size: 20, animate: true, "
              "alphaOverLife: [1, 1], worldSpace: true}}")
            ->GetComponent<ParticleSystem>();
    constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};
    system->sprites = {Sprite(Texture(Bitmap::Filled(2, 2, RED))), Sprite(Texture(Bitmap::Filled(2, 2, BLUE)))};
    Time::SetScale(0);
    system->Emit(3);
    RunFrames();
    ASSERT_EQ(system->ParticleCount(), 3);
    const struct {
        float x, age;
        Color shown;
    } particles[] = {{20, 1, RED}, {50, 5, BLUE}, {80, 2, RED}};
    for (std::size_t i = 0; i < std::size(particles); ++i) {
        system->Particles()[i].position = Vec3(particles[i].x, 50, 0);
        system->Particles()[i].age = particles[i].age;
        system->Particles()[i].size = 20;
    }
    const Bitmap picture = Screen::Capture();
    for (const auto& [x, age, shown] : particles)
        EXPECT_EQ(picture.Pixel(static_cast<int>(x), 50), shown) << "at " << x;
}

} // namespace zorbel
