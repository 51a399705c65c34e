/*
 * Turns the anchors, pivot, anchored position and size delta into the object's local position and
 * a cached size. The setters store their values and end in Refresh, which reads the parent's
 * rectangle and goes down to the children when the size has changed. FollowLocalPosition works the
 * other way, from the object's position back to the anchored one.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/Lifecycle.h"

namespace zorbel {

COMPONENT(RectTransform);

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) == value)
        return;
    Refresh();
    // Refresh goes down only when the size changes, but a new pivot shifts the rectangle's corners
    // under an equal size, and the children's anchors are measured from those.
    for (SceneObject* child : Owner().children)
        if (child->rect)
            child->rect->Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::SetSize(Vec2 value) {
    // Refresh adds the anchors' span back: for 300 across a parent of 800 with anchors 0 and 1,
    // the delta is -500.
    SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::Fill() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min(), max = LocalRect().Max();
    const SceneObject& object = Owner();
    return {object.LocalToWorld({min.x, min.y, 0}), object.LocalToWorld({min.x, max.y, 0}),
            object.LocalToWorld({max.x, max.y, 0}), object.LocalToWorld({max.x, min.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vec3 point) const {
    const Vec3 scale = Owner().WorldScale();
    // On an axis scaled to nothing WorldToLocal gives 0, which could count as a hit.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(Owner().WorldToLocal(point));
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().parent;
    return parent && parent->rect ? parent->rect->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // A parent 800 wide with pivot 0.5 starts at -400; anchors 0.25 and 0.75 with pivot 0 give
    // -200.
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh() {
    SceneObject& object = Owner();
    if (const Vec3 position(AnchorPoint() + anchoredPosition, object.localPosition.z);
        position != object.localPosition) {
        object.localPosition = position;
        object.InvalidateMatrix();
    }

    const Vec2 newSize = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    if (std::exchange(size, newSize) == newSize)
        return;
    for (std::size_t i = 0; i < object.children.size(); ++i)
        if (RectTransform* child = object.children[i]->rect)
            child->Refresh();
    Lifecycle::NotifyResized(object);
}

void RectTransform::FollowLocalPosition() {
    anchoredPosition = Vec2(Owner().localPosition) - AnchorPoint();
}

} // namespace zorbel
