/*
 * Hides its objects at once when enabled and shows them after the delay, timed by a tween or by a
 * routine.
 */
#include "foundation/lifecycle/DelayedEnable.h"

#include "foundation/lifecycle/Activators.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(DelayedEnable);

namespace {
constexpr float FADE_SECONDS = 1;
}

void DelayedEnable::Set(bool active) {
    SetAllActive(toEnable, active);
}

void DelayedEnable::HideWhiteLines() {
    for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>())
        Tween::Tint(sprite->Owner(), sprite->color.WithAlpha(0), FADE_SECONDS).SetEase(Ease::InCirc);
}

void DelayedEnable::OnEnable() {
    Set(false);
    if (useTweenDelay)
        myTween = Tween::Delay(this, delay, [this] { Set(true); }).SetRealTime(useUnscaledTime).Id();
    else
        StartRoutine(EnableLater());
}

Routine DelayedEnable::EnableLater() {
    co_await Seconds(delay);
    Set(true);
}

void DelayedEnable::OnDisable() {
    // Both ways are stopped whichever was used, as the flag may have changed since the enable. One
    // left waiting would show the objects after they were hidden here.
    Tween::Cancel(myTween);
    StopAllRoutines();
    Set(false);
}

} // namespace zorbel
