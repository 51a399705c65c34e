/*
 * Plays one animation at a time on a panel. `Show` and `Close` cancel the running tween, let
 * `Animate` build the next and pass it to `Track`, which keeps its id for the next cancel. All of
 * this needs `Init`, which finds the rectangle and the home position. A `Show` that comes before
 * it runs `Init` and waits a frame, and `showPending` tells the delayed call whether it is still
 * wanted. Without an effect no tween is made and the callback runs at once.
 */
#include "foundation/ui/tweens/TweenMe.h"

#include "foundation/ui/tweens/QelTween.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(TweenMe);

void TweenMe::Init() {
    // Creation, `Show` and `Close` can all lead here. Only the first call counts, so the home
    // position is not read again from a panel in mid-slide.
    if (std::exchange(isInited, true))
        return;
    rt = Owner().EnsureRect();
    cg = GetComponent<CanvasGroup>();
    if (!tweenObject)
        tweenObject = Owner();
    if (showEffect == ShowEffect::None)
        showTime = closeTime = 0;
    origLocalPos = rt->AnchoredPosition();
}

void TweenMe::OnEnable() {
    if (showOnEnable)
        Show();
}

void TweenMe::Show(Action onComplete) {
    if (!isInited) {
        Init();
        ShowNextFrame(std::move(onComplete));
        return;
    }
    // Withdraws a `Show` that is still waiting for its frame, so it cannot restart the animation
    // or run its callback.
    showPending = false;
    tweenObject->SetActive(true);
    // Comes after the activation: if that runs `OnEnable` with `showOnEnable` set, the tween
    // started there is replaced by this one.
    CancelTween();
    if (showEffect != ShowEffect::None)
        Track(Animate(true).SetDelay(showDelay).SetEase(enableTweenType), std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void TweenMe::ShowNextFrame(Action onComplete) {
    showPending = true;
    // The wait belongs to `QelTween`, so the panel may be destroyed before it ends; the `Ref` is
    // tested for that.
    QelTween::Instance()->DelayFrame([self = Ref(this), onComplete] {
        if (self && self->showPending)
            self->Show(onComplete);
    });
}

void TweenMe::Close(Action onClose) {
    showPending = false;
    if (!isInited)
        Init();
    if (!tweenObject)
        return;
    CancelTween();
    if (showEffect != ShowEffect::None)
        Track(Animate(false).SetEase(disableTweenType), std::move(onClose));
    else if (onClose)
        onClose();
}

void TweenMe::CloseDisable() {
    // Deactivation waits in the callback, so the panel stays visible while it closes, and a `Show`
    // that replaces the closing keeps it active.
    Close([this] { tweenObject->SetActive(false); });
}

void TweenMe::CancelTween() {
    Tween::Cancel(tweenId);
}

Vec3 TweenMe::CollapsedScale(ScaleDimension dimension) {
    switch (dimension) {
    case ScaleDimension::ALL: return {0, 0, 0};
    case ScaleDimension::X: return {0, 1, 1};
    case ScaleDimension::Y: return {1, 0, 1};
    case ScaleDimension::Z: return {1, 1, 0};
    }
    return {1, 1, 1};
}

void TweenMe::PlanSlide() {
    if (startPositionCanChange)
        origLocalPos = rt->AnchoredPosition();
    const int axis = showEffect == ShowEffect::FromLeft || showEffect == ShowEffect::FromRight ? 0 : 1;
    const float side = showEffect == ShowEffect::FromLeft || showEffect == ShowEffect::FromBottom ? -1 : 1;
    startingPos = origLocalPos;
    // Only one axis moves. A panel 300 wide with its home at x = 0 and an `offsetTween` of 20
    // starts at -320 from the left and at 320 from the right.
    startingPos[axis] += side * (rt->Size()[axis] + offsetTween);
    isSlidePlanned = true;
}

TweenHandle TweenMe::Animate(bool showing) {
    const float seconds = showing ? showTime : closeTime;
    if (showEffect == ShowEffect::Scale0to1 || showEffect == ShowEffect::ScaleCustom) {
        const bool custom = showEffect == ShowEffect::ScaleCustom;
        const Vec3 hidden = custom ? startScale : GetScale();
        const Vec3 shown = custom ? endScale : Vec3(1);
        // Set before the tween starts, so the panel is already at its hidden scale while
        // `showDelay` runs. A `Close` begins at the full shown scale, even when it interrupts a
        // `Show`.
        tweenObject->SetLocalScale(showing ? hidden : shown);
        return Tween::Scale(*tweenObject, showing ? shown : hidden, seconds);
    }
    if (showEffect == ShowEffect::Alpha) {
        const auto setAlpha = [group = cg](float alpha) {
            if (group)
                group->alpha = alpha;
        };
        // Hides the group at once, for the tween itself begins only after `showDelay`.
        if (showing)
            setAlpha(0);
        return Tween::Value(*tweenObject, showing ? 0.f : 1.f, showing ? 1.f : 0.f, seconds, setAlpha);
    }
    // A panel that stood in place from the start leaves as far as one that slid in.
    if (showing || !isSlidePlanned)
        PlanSlide();
    // Closing reuses the positions of the last plan, so the panel leaves by the way it came.
    const Vec2 from = showing ? startingPos : origLocalPos;
    rt->SetAnchoredPosition(from);
    return Tween::Value(*tweenObject, from, showing ? origLocalPos : startingPos, seconds,
                        [rect = rt](Vec2 position) { rect->SetAnchoredPosition(position); });
}

void TweenMe::Track(TweenHandle tween, Action onComplete) {
    tweenId = tween.SetRealTime(timeIndependent).OwnedBy(this).Id();
    if (onComplete)
        tween.OnComplete(this, std::move(onComplete));
}

} // namespace zorbel
