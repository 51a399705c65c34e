/*
 * Keeps a number in a range, sets it from the finger's place along a track and shows it by anchors
 * or a fill amount. Changes of the value end in `ShowValue`, which records the share shown; the
 * check after the frame compares with that record.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiEvents.h"

namespace zorbel {

COMPONENT(Slider);

namespace {

void SetAnchorsAlong(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

Slider::Slider() {
    transition = Transition::None;
}

float Slider::GetValue() const {
    // Limited on reading too, as the range may have changed since the value was stored.
    return Limit(value);
}

void Slider::SetValue(float newValue) {
    const float before = GetValue();
    SetValueWithoutNotify(newValue);
    // Compares with the limited old value: a stored 5 in a range now ending at 3 counts as 3, so
    // setting 3 raises nothing.
    if (value != before)
        onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Limit(newValue);
    ShowValue();
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, GetValue());
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press alone already moves the value to the finger.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<SceneObject> track = handle ? handle->Owner().Parent() : fill ? fill->Owner().Parent() : Ref(&Owner());
    if (!Responds() || !track || !track->Rect())
        return;
    const int axis = Axis();
    const Rect rect = track->Rect()->LocalRect();
    const float share =
        InverseLerp(rect.Min()[axis], rect.Max()[axis], UiEvents::ScreenToLocal(*track, event.position)[axis]);
    // `share` runs from the left or bottom, so a reversed slider touched at 0.25 gets 0.75.
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnAfterFrame() {
    // The range is plain data, so a change to it shows only here.
    if (NormalizedValue() != shownShare)
        ShowValue();
}

float Slider::Limit(float wanted) const {
    // NaN would pass through comparisons, so it becomes the minimum.
    const float limited = std::isnan(wanted) ? minValue : Clamp(wanted, minValue, maxValue);
    return wholeNumbers ? Round(limited) : limited;
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    shownShare = NormalizedValue();
    const float end = IsReversed() ? 1 - shownShare : shownShare;
    if (handle)
        SetAnchorsAlong(*handle, Axis(), end, end);
    if (!fill)
        return;
    // The amount is the plain share, whatever the direction. Anchors depend on it: at 0.3 from
    // right to left, the bar spans 0.7 to 1 and the handle sits at 0.7.
    if (const auto image = fill->GetComponent<Image>(); image && image->type == ImageType::Filled)
        image->fillAmount = shownShare;
    else
        SetAnchorsAlong(*fill, Axis(), IsReversed() ? end : 0, IsReversed() ? 1 : end);
}

} // namespace zorbel
