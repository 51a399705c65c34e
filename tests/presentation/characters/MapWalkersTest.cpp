/*
 * Goes from the menu to the map, takes the first SpriteBtn there and raises its collider's events
 * directly. Animator state and voice then show how it answers a press, a tap and a tap that
 * follows too soon.
 */
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "presentation/effects/SpriteBtn.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(MapWalkers, AWalkerCrouchesWhenPressedAndHopsAndGigglesWhenTappedButNotTwiceAtOnce) {
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 5 \n start \n wait-for Buttons/Play \n wait 1");
    game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait 8");
    const auto walkers = SceneObject::FindComponents<SpriteBtn>();
    ASSERT_FALSE(walkers.empty()) << "the first world has walkers";
    const SceneObject& walker = walkers.front()->Owner();
    const auto collider = walker.GetComponent<Collider>();
    const auto animator = walker.GetComponent<Animator>();
    const auto voice = walker.GetComponent<AudioSource>();

    collider->pointerDown.Raise();
    EXPECT_EQ(animator->CurrentState(), "Crouch");
    collider->clicked.Raise();
    EXPECT_EQ(animator->CurrentState(), "Hop");
    EXPECT_TRUE(voice->IsPlaying());

    game.Run("wait 0.3");
    // Silenced by hand, so that a voice heard later can come from a new tap alone and not from the
    // rest of the first giggle.
    voice->Stop();
    collider->clicked.Raise();
    EXPECT_FALSE(voice->IsPlaying()) << "a second tap so soon is ignored";
    // The tap 0.3 seconds after the first was ignored; this one comes 1.3 seconds after it and
    // counts again.
    game.Run("wait 1");
    collider->clicked.Raise();
    EXPECT_TRUE(voice->IsPlaying());
}

} // namespace
} // namespace zorbel::test
