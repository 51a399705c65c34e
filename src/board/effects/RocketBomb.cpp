/*
 * Fires one stored rocket at each target, along a curve that follows it. `RocketBomb` marks the
 * target and launches the next rocket, which detaches itself, steers by each frame's movement, and
 * reports its hit before it is destroyed.
 */
#include "board/effects/RocketBomb.h"

#include "board/bubble/Bubble.h"
#include "platform/animation/Animator.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(Rocket);
COMPONENT(RocketBomb);

namespace {

/// The direction in which an unturned rocket points.
constexpr float NOSE_ANGLE = 120;
constexpr float VOLUME = 0.6f;
/// A rocket is at its largest this far into its flight.
constexpr float PEAK_SCALE = 0.7f, PEAK_PROGRESS = 0.4f;

} // namespace

void Rocket::StartEffect(Ref<Bubble> target, HitAction onHit) {
    Owner().SetParent(nullptr);
    Owner().SetActive(true);
    const auto steer = [this](float t, Vec2 stride) {
        audioSource->SetVolume((1 - t / 2) * VOLUME);
        // A frame without movement has no direction, so the last angle stays. Flying straight up
        // gives 90 - 120 = -30 degrees.
        if (stride != Vec2(0))
            Owner().SetAngle(std::atan2(stride.y, stride.x) * RAD_TO_DEG - NOSE_ANGLE);
        // Grows from 0.54 at the start to 0.7, then shrinks to 0.34 on arrival.
        Owner().SetLocalScale(PEAK_SCALE - (PEAK_PROGRESS - t) * (PEAK_PROGRESS - t));
    };
    FlyCurved(target->Owner(), steer, [this, target, onHit] {
        onHit(target);
        Destroy(Owner());
    });
}

std::vector<Ref<Rocket>> RocketBomb::StartEffect(const BubbleList& targets, const HitAction& onHit) {
    std::vector<Ref<Rocket>> fired;
    for (const auto& target : targets) {
        target->markedToKill = true;
        // Takes the rockets in order; `at` throws if there are more targets than rockets.
        fired.push_back(rocket.at(fired.size()));
        fired.back()->StartEffect(target, onHit);
    }
    animator->Play("Rocket-Active");
    return fired;
}

} // namespace zorbel
