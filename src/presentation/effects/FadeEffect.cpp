/*
 * Fades an image or a sprite by replacing its alpha with a curve's value over a given time.
 * ShowEffect marks the fade as running, activates the object and starts the routine, which writes
 * the colour every frame and finally clears the mark.
 */
#include "presentation/effects/FadeEffect.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(FadeEffect);

void FadeEffect::ShowEffect(Color color, float tempDuration) {
    if (showEffect)
        return;
    // Set before the activation, which would otherwise start a second fade of its own.
    showEffect = true;
    Owner().SetActive(true);
    // If a parent is inactive the object is still not active here, and a mark left set would block
    // later fades.
    showEffect = Owner().IsActive();
    StartRoutine(RunEffect(color, tempDuration));
}

void FadeEffect::OnEnable() {
    if (showOnEnable)
        ShowEffect();
}

Color& FadeEffect::TargetColor() {
    if (isUI && !targetimg)
        targetimg = GetComponent<Image>();
    if (!isUI && !targetSpriteRenderer)
        targetSpriteRenderer = GetComponent<SpriteRenderer>();
    // A reference, so RunEffect's assignment changes the target directly. The chosen component
    // must exist.
    return isUI ? targetimg->color : targetSpriteRenderer->color;
}

Routine FadeEffect::RunEffect(Color color, float tempDuration) {
    const double start = Time::Scaled();
    for (float progress = 0; progress < 1;) {
        // With a duration of 2 and a start at 10, time 10.5 gives 0.25. A duration of zero or less
        // jumps straight to the curve's end.
        progress = tempDuration > 0 ? Clamp01(static_cast<float>(Time::Scaled() - start) / tempDuration) : 1;
        TargetColor() = color.WithAlpha(alphaEffectCurve.Evaluate(progress));
        co_await NextFrame();
    }
    showEffect = false;
    if (disableWhenEnd)
        Owner().SetActive(false);
}

} // namespace zorbel
