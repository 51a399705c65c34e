/*
 * Fades an icon in after a delay and flies it along a Bezier curve while it may change its scale.
 * On arrival it plays a sound, leaves `toSpawn` behind and reports completion. Disabling the icon
 * cancels its tweens and reports too, so a caller waiting on `OnReachDestination` is not left
 * hanging.
 */
#include "presentation/effects/flights/MoveMeManipulated.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/effects/SelfDestroy.h"

namespace zorbel {

COMPONENT(MoveMeManipulated);

void MoveMeManipulated::Show(Action onComplete) {
    Show(destination->Position(), std::move(onComplete));
}

void MoveMeManipulated::Show(Vec3 destinationPos, Action onComplete) {
    Owner().SetActive(true);
    if (onComplete)
        OnReachDestination = std::move(onComplete);
    if (cg)
        cg->alpha = 0;
    Tween::Alpha(this, 1, showTime).SetDelay(delay).OnComplete(this, [=, this] { Fly(destinationPos); });
}

void MoveMeManipulated::OnCreate() {
    cg = GetComponent<CanvasGroup>();
    audioSource = GetComponent<AudioSource>();
}

void MoveMeManipulated::OnEnable() {
    if (autoShow)
        Show();
}

void MoveMeManipulated::OnDisable() {
    Tween::CancelAll(this);
    // After an arrival the callback is already used up, and this does nothing.
    Complete();
}

void MoveMeManipulated::Fly(Vec3 to) {
    if (finalScale != KEEP_SCALE)
        Tween::Scale(this, finalScale, travelTime).SetEase(easeCurve);
    // With `to` at (4, 2) and `manipulate` (0, 3), the icon first heads for (4, 5), then bends
    // down to (4, 2).
    Tween::MoveBezier(this, {Owner().Position(), to, to + manipulate, to}, travelTime)
        .SetEase(easeCurve)
        .OnComplete(this, [this] { Arrive(); });
}

void MoveMeManipulated::Arrive() {
    // A `QelAudioSource` on the object serves only as a gate here: it can hold the sound back, and
    // without one the sound plays.
    if (const auto gate = GetComponent<QelAudioSource>(); audioSource && (!gate || gate->CanPlay()))
        audioSource->Play();
    SelfDestroy::LeaveBehind(toSpawn, Owner().Position());
    if (destroyOnReach)
        Tween::Alpha(this, 0, closeTime).OnComplete(this, [this] { Destroy(Owner()); });
    // Completion is reported at once, without waiting for the fade-out.
    Complete();
}

void MoveMeManipulated::Complete() {
    // The callback is emptied before it runs, so it may set a new one.
    if (const Action callback = std::exchange(OnReachDestination, {}))
        callback();
}

} // namespace zorbel
