/*
 * Runs the penguin of an ice-cream level from his entry to the result. SetUp shuffles the
 * flavours, removes him from other levels and walks him in. After that, calls from outside drive
 * him: GetScoopIndex and GetTarget deal out flavours and cone places from their own counters, and
 * the rest choose his animation. Play loops whatever it is given, so OnAnimationComplete is what
 * moves him on from a drop or his first idle.
 */
#include "events/characters/IceCreamDavedHandler.h"

#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace zorbel {

COMPONENT(IceCreamDavedHandler);

namespace {

constexpr float WALK_IN_AFTER = 3, WALK_IN_SECONDS = 3, HIS_PLACE_X = 2.5f, RESULT_AFTER = 2;

} // namespace

void IceCreamDavedHandler::OnStart() {
    StartRoutine(SetUp());
}

Routine IceCreamDavedHandler::SetUp() {
    right = FLAVOURS / 2;
    counter = -1;
    left = 0;
    randomScoopCounter = -1;
    for (int flavour = 0; flavour < FLAVOURS; ++flavour) {
        randomScoops[flavour] = flavour;
        // Each new flavour swaps with a random place up to its own, so all ten stay in the list
        // exactly once.
        std::swap(randomScoops[flavour], randomScoops[Random::Range(0, flavour + 1)]);
    }
    if (GlobalData::IsHavingAnyLevelType() || !GlobalData::IsIceCreamLevel()) {
        co_await NextFrame();
        Destroy(Owner());
        co_return;
    }
    skeletoneAnimation->Initialize();
    skeletoneAnimation->completed.Add(this, &IceCreamDavedHandler::OnAnimationComplete);
    Play(ENTRY);
    const Ref<IceCreamDavedHandler> self = this;
    const Ref<SceneObject> penguin = &skeletoneAnimation->Owner();
    const Vec3 from = penguin->LocalPosition();
    Tween::MoveLocal(penguin, Vec3(HIS_PLACE_X, from.y, from.z), WALK_IN_SECONDS)
        .SetDelay(WALK_IN_AFTER)
        .SetEase(Ease::Linear)
        .OnComplete(this, [self] {
            if (self)
                self->Play(ENTRY_IDLE);
        });
}

void IceCreamDavedHandler::Play(const char* animation) {
    skeletoneAnimation->SetAnimation(animation, true);
}

void IceCreamDavedHandler::PlayLater(const char* animation, float seconds) {
    const Ref<IceCreamDavedHandler> self = this;
    Tween::Delay(self, seconds, [self, animation] {
        if (self)
            self->Play(animation);
    });
}

int IceCreamDavedHandler::GetScoopIndex() {
    randomScoopCounter = std::clamp(randomScoopCounter + 1, 0, FLAVOURS - 1);
    return randomScoops[randomScoopCounter];
}

// Even counts go left and odd ones right: the first four calls give places 0, 5, 1 and 6. After
// ten calls the sides stay at their top places, 4 and 9. With fewer than ten Scoops, `at` would
// throw.
Ref<SceneObject> IceCreamDavedHandler::GetTarget() {
    constexpr int CONE_HEIGHT = FLAVOURS / 2;
    if (++counter % 2 == 0)
        return Scoops.at(std::clamp(left++, 0, CONE_HEIGHT - 1));
    return Scoops.at(std::clamp(right++, CONE_HEIGHT, FLAVOURS - 1));
}

void IceCreamDavedHandler::OnScoopLanded(Vec3 position) {
    Play(IDLE_DROP);
    Instantiate(PFX, position);
}

void IceCreamDavedHandler::OnAnimationComplete(const std::string& name) {
    if (name != ENTRY_IDLE && name != IDLE_DROP)
        return;
    if (!isGameWon)
        Play(IDLE);
    else if (*isGameWon)
        PlayLater(HAPPY, RESULT_AFTER);
}

// A loss is queued at once, while a win waits for OnAnimationComplete to see a drop or the first
// idle finish.
void IceCreamDavedHandler::GameEnded(bool won) {
    isGameWon = won;
    if (!won)
        PlayLater(LOSE, RESULT_AFTER);
}

void IceCreamDavedHandler::OnGameContinue() {
    Play(CONTINUE);
}

void IceCreamDavedHandler::IdleAnimation() {
    Play(IDLE);
}

} // namespace zorbel
