/*
 * Flies the bubble's own rotor along a curve to its target and reports the arrival once. Landing
 * and destruction both end in `Arrive`, so the caller of a started flight hears of it even when it
 * is cut short.
 */
#include "board/effects/RotorBomb.h"

#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/effects/BubblePfxSpawner.h"

namespace zorbel {

COMPONENT(RotorBomb);

void RotorBomb::StartEffect(Ref<SceneObject> target, Action onArrival) {
    if (!target)
        return;
    callback = std::move(onArrival);
    animator->Play("Rotor-Active");
    for (const auto& display : GetComponentsInChildren<Renderer>(Search::All))
        display->sortingLayer = SortingLayer::Effects;
    const auto fade = [this](float t, Vec2) { audioSource->SetVolume(1 - t / 2); };
    FlyCurved(target, fade, [this] {
        Arrive();
        BubblePfxSpawner::Instance()->ShowRotorBubbleDestory(Owner().Position());
        animator->Play("Rotor-Die");
    });
}

void RotorBomb::Arrive() {
    rotorReached = true;
    // Emptying `callback` before the call keeps `OnDestroy` from running it again after a landing.
    if (const Action arrived = std::exchange(callback, {}))
        arrived();
}

void RotorBomb::OnDestroy() {
    Arrive();
}

} // namespace zorbel
