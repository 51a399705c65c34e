#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <span>

namespace zorbel {

class Component;
class SceneObject;

/// A finger, as the interface sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    /// The movement in this frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// 2 for the second of two quick taps, and so on.
    int clickCount = 1;
    bool dragging = false;
    /// The topmost hit target under the finger now.
    Ref<SceneObject> hovered;
    /// The objects whose handlers took the press and the drag.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
};

// A component gets pointer events by deriving from these. An event goes to the nearest object, from the hit target
// upward, that has an enabled handler for it; enter and exit go to every object on that way.

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Comes to the object that took the press (by a down, click or up handler), wherever the finger leaves.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Comes after up, when the finger leaves over the object that it pressed and no other object took it for a drag.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    /// False leaves drags to the objects above.
    virtual bool TakesDrags() const { return true; }
    /// At the press, before the finger has moved.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Comes to what lies under the finger when a drag ends.
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

/// A second base by which a component in the world, such as a collider, joins the hit test. It counts only while it
/// is enabled and its object or one above has a pointer handler, and sorts as the renderer on its object does.
class PointerArea {
public:
    PointerArea(const PointerArea&) = delete;
    virtual ~PointerArea();

    virtual bool ContainsWorldPoint(Vec2 point) const = 0;
    virtual Rect WorldBounds() const = 0;
    /// True when it answers to taps by means of its own. It is then listed as tappable, but takes no touch from others.
    virtual bool HasOwnListeners() const { return false; }
    Component& AreaComponent() const { return component; }
    static std::span<PointerArea* const> All();

protected:
    explicit PointerArea(Component& self);

private:
    Component& component;
};

} // namespace zorbel
