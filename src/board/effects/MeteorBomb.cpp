/*
 * Calls down one meteor for each target and staggers the falls. `MeteorBomb` marks the targets and
 * creates the meteors at once; each meteor then waits by its index, falls, reports its hit and
 * destroys itself.
 */
#include "board/effects/MeteorBomb.h"

#include "board/bubble/Bubble.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(Meteor);
COMPONENT(MeteorBomb);

namespace {

/// Where a meteor starts, seen from its target.
constexpr Vec3 SKY_OFFSET{-2.6832f, 5.3664f, 0};
constexpr float SECONDS_APART = 0.3f;
constexpr float SPEED = 7;

} // namespace

void Meteor::StartEffect(int index, Ref<Bubble> target, HitAction onHit) {
    // Index 0 waits 0 seconds and index 2 waits 0.6. A target gone by then gets no `onHit` call.
    Tween::Delay(this, index * SECONDS_APART, [this, target, onHit] {
        if (target)
            Show(target, onHit);
        else
            Destroy(Owner());
    });
}

void Meteor::Show(Ref<Bubble> target, HitAction onHit) {
    // Must come before `Fly`, which starts the sound only on an active object.
    Owner().SetActive(true);
    const Vec3 start = Owner().Position(), end = target->Owner().Position();
    const auto fall = [this, start, end](float t) {
        audioSource->SetVolume(1 - t / 3);
        Owner().SetPosition(Lerp(start, end, t));
    };
    // From the sky offset the way is 2.6832 + 5.3664 = 8.0496, so the fall takes about 1.15
    // seconds.
    Fly(WayTo(end) / SPEED, fall, [this, target, onHit] {
        onHit(target);
        Destroy(Owner());
    });
}

std::vector<Ref<Meteor>> MeteorBomb::StartEffect(const BubbleList& targets, const HitAction& onHit) {
    std::vector<Ref<Meteor>> called;
    for (const auto& target : targets) {
        target->markedToKill = true;
        const auto next = Instantiate(meteor, target->Owner().Position() + SKY_OFFSET);
        next->StartEffect(static_cast<int>(called.size()), target, onHit);
        called.push_back(next);
    }
    animator->Play("Meteor-Active");
    return called;
}

} // namespace zorbel
