#pragma once

#include "platform/scene/ActionList.h"
#include "platform/ui/Selectable.h"

namespace zorbel {

ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value in a range, shown as a bar and a handle that span their parents. Not interactable, it is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// A `Filled` image on it has its amount set; anything else is stretched by its anchors.
    MaybeRef<RectTransform> fill;
    MaybeRef<RectTransform> handle;
    ActionList<float> onValueChanged;
    FIELDS(value, minValue, maxValue, wholeNumbers, direction, fill, handle, onValueChanged)
    ACTIONS(SetValue)

    Slider();

    float GetValue() const;
    /// Keeps it in the range, and raises `onValueChanged` when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrags() const override { return Responds(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    float Limit(float wanted) const;
    int Axis() const;
    bool IsReversed() const;
    void ShowValue();

    float value = 0;
    float shownShare = -1;
};

} // namespace zorbel
