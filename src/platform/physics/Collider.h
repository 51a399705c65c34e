#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/Pointer.h"

#include <vector>

class b2Body;
struct b2FixtureDef;

namespace zorbel {

/// An area of the world, in its object's coordinates, that can be found at a point and touched. The pointer events go
/// to the foremost enabled collider under the first finger, as the main camera sees it, whatever UI lies over it.
/// With a `Button` or another pointer handler on its object, it takes part in the hit test of the UI as well.
class Collider : public Component, public PointerArea {
public:
    Vec2 offset{0, 0};
    /// Whether falling bodies bounce off it. A solid collider without a body stays where it was when enabled.
    bool solid = false;
    float bounciness = 0.4f;
    FIELDS(offset, solid, bounciness)

    Event<> pointerEntered, pointerExited, pointerDown;
    /// Raised on the collider that was pressed, wherever the finger leaves.
    Event<> pointerUp;
    /// Released over the collider on which it was pressed.
    Event<> clicked;

    Collider() : PointerArea(static_cast<Component&>(*this)) {}
    ~Collider() override;

    bool Contains(Vec2 worldPoint) const;
    /// The enabled collider at a point with the least z, or null.
    static Collider* At(Vec2 worldPoint);
    /// All of them, the least z first.
    static std::vector<Collider*> AllAt(Vec2 worldPoint);

    /// Gives a body of the simulation this shape.
    void AttachTo(b2Body& body, bool moving) const;

    bool ContainsWorldPoint(Vec2 point) const override { return Contains(point); }
    Rect WorldBounds() const override;
    bool HasOwnListeners() const override { return clicked.HasHandlers() || pointerDown.HasHandlers(); }

private:
    virtual Vec2 LocalSize() const = 0;
    virtual bool ContainsLocal(Vec2 point) const = 0;
    virtual void AddFixture(b2Body& body, b2FixtureDef& fixture, Vec2 scale) const = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Withdraw();

    b2Body* obstacle = nullptr;
    bool listed = false;
};

/// A round collider.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;
    FIELDS(radius)

private:
    Vec2 LocalSize() const override { return Vec2(2 * radius); }
    bool ContainsLocal(Vec2 point) const override;
    void AddFixture(b2Body& body, b2FixtureDef& fixture, Vec2 scale) const override;
};

/// A rectangular collider.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    FIELDS(size)

private:
    Vec2 LocalSize() const override { return size; }
    bool ContainsLocal(Vec2 point) const override;
    void AddFixture(b2Body& body, b2FixtureDef& fixture, Vec2 scale) const override;
};

} // namespace zorbel
