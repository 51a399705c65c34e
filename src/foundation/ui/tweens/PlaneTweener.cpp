/*
 * Puts the pop-up's extras around the animations of `TweenMe`: backgrounds go off before the
 * motion, and come back only in the completion callback of `Show`. As a replaced animation never
 * runs its callback, a `Show` cut short by `Close` does not bring them back.
 */
#include "foundation/ui/tweens/PlaneTweener.h"

#include "foundation/ui/canvas/FrostOverlay.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(PlaneTweener);

void PlaneTweener::Init() {
    if (reportToFrostOverlay)
        SearchForRootCanvas();
    TweenMe::Init();
}

void PlaneTweener::OnEnable() {
    // This is the `Show` of this class. The base method is not virtual, so the inherited
    // `OnEnable` would play the animation alone.
    if (showOnEnable)
        Show();
}

void PlaneTweener::Show(Action onComplete) {
    ToggleBg(false);
    if (reportToFrostOverlay)
        FrostOverlay::Instance()->ReportOpen(ReportedObject());
    TweenMe::Show([this, onComplete] {
        ToggleBg(true);
        if (onComplete)
            onComplete();
    });
}

void PlaneTweener::Close(Action onClose) {
    ToggleBg(false);
    if (reportToFrostOverlay && FrostOverlay::HasInstance())
        FrostOverlay::Instance()->ReportClose(ReportedObject());
    // The object is inactive before `onClose` runs, so that callback can activate it again or, as
    // in `CloseDestroy`, destroy it.
    TweenMe::Close([this, onClose] {
        Owner().SetActive(false);
        if (onClose)
            onClose();
    });
}

void PlaneTweener::CloseDestroy() {
    Close([this] { Destroy(Owner()); });
}

void PlaneTweener::CloseWithoutDisable() {
    ToggleBg(false);
    TweenMe::Close();
}

void PlaneTweener::CloseWithoutDisable(Action onClose) {
    ToggleBg(false);
    if (reportToFrostOverlay)
        FrostOverlay::Instance()->ReportClose(ReportedObject());
    TweenMe::Close(std::move(onClose));
}

void PlaneTweener::ToggleBg(bool show) {
    if (rotatingBg)
        rotatingBg->Owner().SetActive(show);
    if (themeBg)
        themeBg->Owner().SetActive(show);
}

void PlaneTweener::SearchForRootCanvas() {
    if (themeBg)
        themeBg->color.a = 0;
}

Ref<SceneObject> PlaneTweener::ReportedObject() const {
    // `Init` fills an empty `tweenObject` with the owner, so the answer is the same before and
    // after it.
    return tweenObject ? *tweenObject : Owner();
}

} // namespace zorbel
