#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace zorbel {

/// The rectangle of a UI object, y upward. Its anchors are fractions of the parent's rectangle; its pivot is the
/// point, as a fraction of its own, that stands at the object's position. Setting either that position or any of
/// these keeps the other, and the children's rectangles, in step.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// The bottom left corner's offset from the lower anchor, and the top right corner's from the upper.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
    Vec2 Size() const { return size; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin, max); }
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Gives it this size under its present anchors.
    void SetSize(Vec2 value);
    /// Makes it cover its parent.
    void Fill();

    /// In the object's own space.
    Rect LocalRect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    bool ContainsWorldPoint(Vec3 point) const;

private:
    friend class Lifecycle;
    friend class SceneObject;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Refresh();
    void FollowLocalPosition();

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0}, sizeDelta{100}, size{100};
    FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, size)
};

} // namespace zorbel
