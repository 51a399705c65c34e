/*
 * Runs waits and group fades as routines of the singleton, apart from the objects that asked for
 * them. The three delays share `RunAfter` and differ only in what they wait for. The group fade is
 * the one routine whose handle is kept, so it is the one that `Stop` can end. Fades of whole
 * objects are left to each graphic.
 */
#include "foundation/ui/tweens/QelTween.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(QelTween);

namespace {

Routine RunAfter(Wait wait, Action action) {
    co_await wait;
    if (action)
        action();
}

Routine FadeGroup(Ref<CanvasGroup> group, float target, float duration) {
    const double startTime = Time::Scaled();
    const float startAlpha = group->alpha;
    // The group is tested again after each wait, as it may be gone by then. A duration of 0 never
    // enters the loop, so nothing is divided by it.
    while (group && Time::Scaled() - startTime < duration) {
        group->alpha = Lerp(startAlpha, target, static_cast<float>(Time::Scaled() - startTime) / duration);
        co_await NextFrame();
    }
    // The last step in the loop falls short of the target, so the exact value is set here.
    if (group)
        group->alpha = target;
}

} // namespace

void QelTween::Delay(float seconds, Action action) {
    StartRoutine(RunAfter(RealSeconds(seconds), std::move(action)));
}

void QelTween::DelayFrame(Action action) {
    StartRoutine(RunAfter(NextFrame(), std::move(action)));
}

void QelTween::DelayEndFrame(Action action) {
    StartRoutine(RunAfter(EndOfFrame(), std::move(action)));
}

void QelTween::ButtonInteractable(Ref<Button> button, float seconds) {
    if (!button)
        return;
    button->SetInteractable(false);
    Delay(seconds, [button] {
        if (button)
            button->SetInteractable(true);
    });
}

void QelTween::CrossFadeAlpha(Ref<CanvasGroup> group, float alpha, float duration) {
    if (!group)
        return;
    // Without this, two routines would write alpha in the same frames. A stopped fade leaves its
    // group at the alpha it had reached.
    Stop();
    groupFade = StartRoutine(FadeGroup(group, alpha, duration));
}

void QelTween::CrossFadeAlpha(Ref<SceneObject> object, float alpha, float duration) {
    for (const auto& graphic : object->GetComponentsInChildren<Graphic>())
        graphic->CrossFadeAlpha(alpha, duration);
}

void QelTween::SetAlpha(Ref<SceneObject> object, float alpha) {
    for (const auto& graphic : object->GetComponentsInChildren<Graphic>())
        graphic->color.a = alpha;
}

} // namespace zorbel
