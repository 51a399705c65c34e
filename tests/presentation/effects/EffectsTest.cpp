/*
 * Runs effects in a bare scene, steps the time by hand and compares counts, positions and
 * durations with numbers worked out beforehand. Pooled effects go through more than one round,
 * since the second shows whether their objects come back for use. Tests that reach an effect
 * through Instance() load the LevelEffects template first; the others build what they need from a
 * template or a short text description.
 */
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/device/AppInfo.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/effects/BubblePfxSpawner.h"
#include "presentation/effects/ScoreText.h"
#include "presentation/effects/TemplateSpawner.h"
#include "presentation/effects/flights/CoinPfxController.h"
#include "presentation/effects/flights/ParticleAttractorLinear.h"
#include "presentation/effects/flights/ParticleAttractorLinearSpawner.h"
#include "presentation/effects/flights/PathToVGraph.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

namespace {

void StartLevelEffects() {
    Instantiate(Resources::LoadTemplate("Effects/LevelEffects"));
    RunFrames();
}

// Looks at direct children and at their own switch, so a switched-on child counts even under an
// inactive parent.
int ActiveChildren(const SceneObject& object) {
    return static_cast<int>(std::ranges::count_if(object.ChildrenView(), &SceneObject::IsActiveSelf));
}

// Makes a pool of four coins. The gap of 0.1 and the duration of 1.5 seconds are what the expected
// times in the tests rest on.
Ref<CoinPfxController> SpawnCoinFlight() {
    const auto object = Spawn(R"(
CoinPfxController: {coinTemplate: Coin, destination: Counter, initialInstanceCount: 4, gap: 0.1, effectDuration: 1.5}
/Coin: {active: false}
/Counter: {at: [0, 3], active: false}
)");
    RunFrames();
    return object->GetComponent<CoinPfxController>();
}

} // namespace

TEST(BubblePfxSpawner, GrowsItsPoolsOnDemandAndEveryBurstEndsByItself) {
    StartLevelEffects();
    const auto spawner = BubblePfxSpawner::Instance();
    // Five bursts more than it prepares with the level.
    constexpr int BURSTS = 165;
    // The second round must manage with the pool that the first one grew: the number of children
    // afterwards is the same both times.
    for (int round = 0; round < 2; ++round) {
        // The remainder runs through 0 to 6, so 165 bursts make 24 each for 0 to 3 and 23 each for
        // 4 to 6.
        for (int i = 0; i < BURSTS; ++i)
            spawner->SpawnColoredParticleEffect(i % 7, {1, 2, 0});
        spawner->ShowRotorBubbleDestory({});
        spawner->ShowMeteorBubbleDestory({});
        spawner->ShowRocketBubbleDestory({});
        spawner->SpawnBombParticleEffect({});
        // 165 bursts and four special effects are active, 169 in all. Afterwards 168 children
        // remain, so not every effect stays with the spawner for another use.
        EXPECT_EQ(ActiveChildren(spawner->Owner()), BURSTS + 4);
        RunSeconds(1.5);
        EXPECT_EQ(ActiveChildren(spawner->Owner()), 0);
        EXPECT_EQ(spawner->Owner().ChildCount(), BURSTS + 3);
    }
}

TEST(ParticleAttractorLinearSpawner, HasFifteenSparksThatCrossTheScreenAndComeBack) {
    StartLevelEffects();
    const auto board = Spawn("at: [0, 3.7]");
    std::vector<Ref<ParticleAttractorLinear>> sparks;
    // A spark in flight is not handed out again, so the loop ends with an empty reference once the
    // pool is used up.
    while (const auto spark = ParticleAttractorLinearSpawner::Instance()->GetParticleAttractor()) {
        spark->Owner().SetPosition({2, -4, 0});
        sparks.emplace_back(spark)->StartParticleAttractor(board, true);
    }
    ASSERT_EQ(sparks.size(), 15u);
    RunSeconds(1.5);
    EXPECT_EQ(sparks[0]->Owner().Position(), board->Position());
    // With the flights over, the pool that was empty before has a spark to give again.
    EXPECT_TRUE(ParticleAttractorLinearSpawner::Instance()->GetParticleAttractor());
}

TEST(PathToVGraph, SendsParticlesRoundTheCornersAndSurvivesAPathWithoutLength) {
    StartLevelEffects();
    const auto graph = PathToVGraph::Instance();
    const auto head = SceneObject::Create("Head");
    graph->travelSpeed = 2;
    graph->StartFollowingPath({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, head, 3);
    // The path is 3 + 4 = 7 units long, which at speed 2 takes 3.5 seconds.
    EXPECT_EQ(graph->timeTaken, 3.5f);
    RunSeconds(2.5);
    // After 2.5 seconds a particle has gone 5 units: 3 to the corner and 2 upwards, which is (3,
    // 2).
    EXPECT_LT(Distance(graph->particleSys[0]->Particles()[0].position, Vec3(3, 2, 0)), 0.15);
    RunSeconds(0.6);
    // At 3.1 seconds the first child is off already, before the 3.5 seconds of the whole path are
    // over; the call passed 3 as its last argument.
    EXPECT_FALSE(graph->Owner().Child(0)->IsActive());

    // Two equal points make a path of length zero. It must take no time and leave a single key in
    // the curve instead of one for each point.
    graph->StartFollowingPath({{1, 1, 0}, {1, 1, 0}}, head, 3);
    EXPECT_EQ(graph->timeTaken, 0);
    EXPECT_EQ(graph->x.Keys().size(), 1u);
}

TEST(CoinPfxController, FliesAtMostItsPoolExactlyOntoTheCounterAndNothingForZero) {
    const auto flight = SpawnCoinFlight();
    int arrivals = 0;
    flight->onCoinReachDestination.Add(flight.Get(), [&] { ++arrivals; });
    // The time of each coin is 1.5 divided by the count asked for, not by the coins flown: 1.5 /
    // 10 = 0.15, although four fly. The totals fit each + 0.1 * (count - 2), so 0.15 + 0.8 = 0.95.
    // For a count of zero both are zero.
    const struct {
        int count, flown;
        float each, total;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 1.5f, 1.4f}, {3, 3, 0.5f, 0.6f}, {10, 4, 0.15f, 0.95f}};
    for (auto [count, flown, each, total] : cases) {
        // The callback stays registered for all cases, so the counter starts again from zero.
        arrivals = 0;
        flight->Show(count, Vec3(0, -1, 0));
        EXPECT_FLOAT_EQ(flight->EffectDuration, each);
        EXPECT_FLOAT_EQ(flight->totalDuration, total);
        RunSeconds(2);
        EXPECT_EQ(arrivals, flown);
        // The start given to Show() does not outlast the flight.
        EXPECT_EQ(flight->StartPosition(), Vec3(0));
    }
    EXPECT_LT(Distance(flight->Owner().Child(2)->Position(), Vec3(0, 3, 0)), 0.05);
}

TEST(CoinPfxController, TheKeyEReplaysTheFlightOnlyInADevelopmentBuild) {
    const auto flight = SpawnCoinFlight();
    int arrivals = 0;
    flight->onCoinReachDestination.Add(flight.Get(), [&] { ++arrivals; });
    InputFeed::PressKey(Key::E);
    InputFeed::ReleaseKey(Key::E);
    RunSeconds(2);
    // A development build flies the whole pool of four; any other must ignore the key.
    EXPECT_EQ(arrivals, AppInfo::IsDebugBuild() ? 4 : 0);
}

TEST(TemplateSpawner, ShowsHiddenCopiesAgainAndReplacesASetThatLostOne) {
    const auto spawner = Spawn(R"(
TemplateSpawner: {templateToSpawn: ["@Effects/Sparkles"], spawnPositions: [A, B], maxLife: 2, killType: DEACTIVATE}
/A: {}
/B: {}
)")
                             ->GetComponent<TemplateSpawner>();
    spawner->Spawn();
    // A copy of the list, because the spawner puts other objects into its own one later.
    const auto first = spawner->myObjs;
    // Longer than maxLife, so the copies are hidden by now. They are not destroyed, and the next
    // Spawn() shows the same ones.
    RunSeconds(3);
    EXPECT_FALSE(first[0]->IsActive());
    spawner->Spawn();
    // 1.9 seconds are within the life of 2, and 0.2 more are past it: the life is counted anew
    // from the second Spawn().
    RunSeconds(1.9);
    EXPECT_TRUE(first[0]->IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(first[0]->IsActive());

    // Losing one copy makes the whole set useless: the intact first[0] goes as well, and the new
    // copies hang under their own positions again.
    DestroyNow(first[1]);
    spawner->Spawn();
    RunFrames();
    EXPECT_FALSE(first[0]);
    EXPECT_EQ(spawner->myObjs.at(1)->Parent()->name, "B");
}

TEST(ScoreText, RisesFadesAndHidesEachTimeItIsPlaced) {
    const auto text = Instantiate(Resources::LoadTemplate<ScoreText>("Effects/ScoreText"));
    // The second round shows that the rise starts from the new place and with full colour, not
    // from where the first one ended.
    for (float y : {1.f, -2.f}) {
        text->Set({0, y, 0}, "30");
        RunSeconds(0.2);
        EXPECT_EQ(text->txt->color.a, 1);
        RunSeconds(text->VisibleDuration());
        EXPECT_EQ(text->txt->color.a, 0);
        EXPECT_FLOAT_EQ(text->Owner().Position().y, y + text->heightFactor);
        EXPECT_FALSE(text->Owner().IsActive());
    }
}

} // namespace zorbel

namespace zorbel {
namespace {

using namespace test;

TEST(PlacedEffects, AnOpeningGateFlashesWhiteAndTheFlashGoesAgain) {
    const auto gate = Instantiate(Resources::LoadTemplate("Map/GateWall"));
    const auto flash = gate->FindBelow("Flash");
    const auto image = flash->GetComponent<Image>();
    gate->GetComponent<Animator>()->SetTrigger("openGate");
    // The flash belongs late in the opening: still off at 3.6 seconds, bright at 3.85 and gone
    // again at 4.85.
    RunSeconds(3.6);
    EXPECT_FALSE(flash->IsActiveSelf());
    RunSeconds(0.25);
    ASSERT_TRUE(flash->IsActiveSelf());
    EXPECT_GT(image->color.a, 0.6f);
    EXPECT_NEAR(image->color.r, 1, 0.01f);
    RunSeconds(1);
    EXPECT_FALSE(flash->IsActiveSelf());
}

} // namespace
} // namespace zorbel
