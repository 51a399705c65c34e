/*
 * Checks small animation helpers: the paths and lookups of skeleton data, a delayed animator
 * start, a bubble that hides itself, a pendulum and a chase. Most tests spawn an object, some from
 * a text description, run the game for a set time and compare its state with what that time should
 * have produced.
 */
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Time.h"
#include "presentation/animation/MoveChase.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/animation/SpeechBubble.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

TEST(SkeletonDataLoader, OnlyCharactersThreeToSevenHaveAChristmasFolder) {
    using enum CharacterTheme;
    // Backslashes become slashes, and the Xmas folder goes in before the last part of the path. It
    // takes both a character in the range and the flag.
    EXPECT_EQ(SkeletonDataLoader::CharacterPath("A\\B\\C", PlrCharacter_3, true), "A/B/Xmas/C");
    EXPECT_EQ(SkeletonDataLoader::CharacterPath("C", PlrCharacter_7, true), "Xmas/C");
    EXPECT_EQ(SkeletonDataLoader::CharacterPath("A\\C", PlrCharacter_2, true), "A/C");
    EXPECT_EQ(SkeletonDataLoader::CharacterPath("A\\C", PlrCharacter_3, false), "A/C");
}

TEST(SkeletonDataLoader, AKeyOutOfRangeOrAMissingRigGivesNoData) {
    const auto loader =
        Spawn("SkeletonDataLoader: {playableCharacterDataPath: [Missing]}")->GetComponent<SkeletonDataLoader>();
    for (auto theme : {CharacterTheme::None, CharacterTheme::PlrCharacter_1, CharacterTheme::Random})
        EXPECT_FALSE(loader->GetSkeletonData(theme));
    EXPECT_FALSE(loader->GetAnimatedIconSkeletonDataAsset(100));
}

TEST(DelayedAnimator, StartsItsAnimatorsLateUnlessItIsSwitchedOffFirst) {
    const auto object =
        Spawn("{DelayedAnimator: {animators: [Star]}, /Star: {Animator: {clips: {Idle: {loop: true}}}}}");
    const auto animator = object->GetComponentInChildren<Animator>();
    RunSeconds(0.5);
    // Switched off before the delay is over. Switching on again starts the wait anew, so the half
    // second already waited does not bring the clip further than 0.25.
    object->SetActive(false);
    RunSeconds(1);
    EXPECT_FALSE(animator->IsEnabled());
    object->SetActive(true);
    RunSeconds(1.25);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25, 0.03);
}

TEST(SpeechBubble, HidesByItself) {
    const auto bubble = Instantiate(Resources::LoadTemplate<SpeechBubble>("Effects/SpeechBubble"));
    bubble->Show();
    RunSeconds(1.1);
    EXPECT_TRUE(bubble->Owner().IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(bubble->Owner().IsActive());
}

TEST(RotatePendulum, TurnsBackAtItsLimitAndStopsAfterItsLifeTime) {
    // With game time stopped, the pendulum must still turn.
    Time::SetScale(0);
    const auto object = Spawn("{angle: 90, RotatePendulum: {rotationSpeed: 10, lifeTime: 2.5}}");
    RunSeconds(1);
    EXPECT_NEAR(object->Angle(), 100, 0.3);
    RunSeconds(3);
    // At 10 degrees a second it covers 25 in its 2.5 s: up from 90 to 100, then 15 back to 85,
    // where it stays.
    EXPECT_NEAR(object->Angle(), 85, 0.5);
}

TEST(MoveChase, EndsOnAMovingTargetOnTime) {
    const auto chaser = SpawnComponent<MoveChase>();
    const auto target = SceneObject::Create("Target");
    int arrivals = 0;
    chaser->Chase(target, 0.5f, [&] { ++arrivals; });
    RunSeconds(0.4);
    // Moved late in the chase, so the chaser must follow the target's current place and not the
    // one it set out for. It keeps its own z of 0.
    target->SetPosition({5, 1, 9});
    EXPECT_EQ(arrivals, 0);
    RunSeconds(0.15);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(chaser->Owner().Position(), Vec3(5, 1, 0));
}

TEST(MoveChase, AChaseWithNoTimeLandsAtOnceAndOneWhoseTargetGoesStops) {
    const auto chaser = SpawnComponent<MoveChase>();
    const auto target = SceneObject::Create("Target");
    target->SetPosition({2, 3, 4});
    int arrivals = 0;
    chaser->Chase(target, 0, [&] { ++arrivals; });
    RunSeconds(0.05);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(chaser->Owner().Position(), Vec3(2, 3, 0));

    chaser->Chase(target, 1, [&] { ++arrivals; });
    RunSeconds(0.3);
    // With its target gone in mid-chase, the chaser never reports an arrival, and the count stays
    // at 1.
    DestroyNow(target);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
}

} // namespace zorbel
