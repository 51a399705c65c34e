#include "platform/particles/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/scene/Time.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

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

TEST(ParticleSystem, CanBeSteppedByHandWhileTheGameStandsStill) {
    const auto system =
        Spawn("ParticleSystem: {burst: 1, lifetime: 9, speed: 240, spread: 0}")->GetComponent<ParticleSystem>();
    Time::SetScale(0);
    RunSeconds(1);
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_NEAR(system->Particles()[0].position.y, 0.5, 1e-4);
}

} // namespace zorbel
