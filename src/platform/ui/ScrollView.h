#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

#include <optional>

namespace zorbel {

/// What happens at the ends: nothing, a stretch that springs back, or a hard stop.
ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves `content` under the finger and lets it glide on, in real time. It does not clip: give the viewport a `Mask`.
/// Its whole rectangle takes touches, with or without a graphic.
class ScrollView : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    /// The window on the content; by default the scroll view's own rectangle.
    MaybeRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// About the seconds it takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Raised with the normalised position whenever the content has moved, by whatever means.
    ActionList<Vec2> onValueChanged;
    FIELDS(content, viewport, horizontal, vertical, movement, elasticity, inertia, decelerationRate, onValueChanged)

    /// In the content's units a second.
    Vec2 velocity{0, 0};

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Both bring the layout up to date first.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }
    RectTransform& Viewport() const;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnAfterFrame() override;
    void OnDisable() override;

    /// The anchored position of the content that the finger's travel is added to.
    Vec2 contentStartPosition{0, 0};

private:
    /// The viewport and the content, the latter grown to at least the former, where the content's position counts.
    struct Bounds {
        Rect view;
        Rect content;
    };

    Bounds MeasureBounds() const;
    Vec2 Overshoot(const Bounds& bounds, Vec2 shift) const;
    static Vec2 PositionIn(const Bounds& bounds);
    void SetNormalizedAlong(int axis, float position);
    void MoveContent(Vec2 position);
    void Glide(float seconds);

    bool dragging = false;
    Vec2 pointerStart{0, 0};
    std::optional<Vec2> lastPosition;
};

} // namespace zorbel
