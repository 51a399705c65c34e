/*
 * Show and Hide share Resize, which moves one axis of the rect between `start` and `final`, by a
 * tween or at once. With tweenOnEnable set, enabling opens it and disabling shuts it.
 */
#include "foundation/ui/tweens/TweenSize.h"

#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(TweenSize);

float TweenSize::Show(bool animated, Action onComplete) {
    return Resize(true, animated, std::move(onComplete));
}

float TweenSize::Hide(bool animated, Action onComplete) {
    return Resize(false, animated, std::move(onComplete));
}

float TweenSize::Resize(bool showing, bool animated, Action onComplete) {
    // Runs from the configured size, not the present one: with 0 and 200, a Hide at 120 first goes
    // to 200.
    const auto from = static_cast<float>(showing ? start : final);
    const auto to = static_cast<float>(showing ? final : start);
    Tween::CancelAll(this);
    if (!animated) {
        SetVal(to);
        if (onComplete)
            onComplete();
        return 0;
    }
    const TweenHandle tween = Tween::Value(this, from, to, time, [this](float size) { SetVal(size); });
    tween.SetRealTime().SetEase(showing ? Ease::Spring : Ease::Linear);
    if (onComplete)
        tween.OnComplete(this, std::move(onComplete));
    return time;
}

bool TweenSize::IsVisible() const {
    // True from the first step away from `start` until a Hide has fully ended.
    return Owner().EnsureRect().SizeDelta()[toTween == ToTween::Width ? 0 : 1] != static_cast<float>(start);
}

void TweenSize::SetVal(float size) {
    RectTransform& rect = Owner().EnsureRect();
    const Vec2 present = rect.SizeDelta();
    rect.SetSizeDelta(toTween == ToTween::Width ? Vec2(size, present.y) : Vec2(present.x, size));
}

void TweenSize::OnEnable() {
    if (tweenOnEnable)
        Show(true);
}

void TweenSize::OnDisable() {
    // Not animated, so the next OnEnable finds it shut.
    if (tweenOnEnable)
        Hide(false);
}

} // namespace zorbel
