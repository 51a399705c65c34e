/*
 * Keeps the enabled colliders in a list and finds those at a world point by taking the point into
 * each owner's local space, where the subclass tests its own shape. A frame hook looks up the
 * collider under the first finger and turns changes into pointer events. The same shapes also go
 * to Box2D: a solid collider without a `RigidBody` makes its own body when enabled, and otherwise
 * `AttachTo` adds the shape to the body it is given. `Withdraw` undoes both the listing and that
 * body.
 */
#include "platform/physics/Collider.h"

#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Guarded.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace zorbel {

COMPONENT(Collider);
COMPONENT(CircleCollider);
COMPONENT(BoxCollider);

namespace {

/// Shapes that share a negative group never touch.
constexpr int16 MOVING_GROUP = -1;

/// The oldest first.
std::vector<Collider*>& Enabled() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

// The state is checked anew for each event, so a collider that a `clicked` handler disables no
// longer gets the `pointerUp` that follows.
void Tell(const Ref<Collider>& collider, Event<> Collider::* event) {
    if (collider && collider->IsActiveAndEnabled())
        Guarded(collider.Get(), [&] { ((*collider).*event).Raise(); });
}

void SendPointerEvents() {
    static Ref<Collider> hovered, pressed;
    // With no finger down or just lifted there is no camera to ask, so `under` is empty and the
    // hovered collider gets its exit. The frame of the lift still does the lookup, because the
    // click test below needs it.
    const Ref<Camera> camera = Input::PointerHeld() || Input::PointerUp() ? Camera::Main() : nullptr;
    const Ref<Collider> under =
        camera ? Collider::At(Vec2(camera->ScreenToWorldPoint(Input::PointerPosition()))) : nullptr;
    if (under != hovered) {
        // The exchange stores the new collider before any handler runs.
        Tell(std::exchange(hovered, under), &Collider::pointerExited);
        Tell(under, &Collider::pointerEntered);
    }
    if (Input::PointerDown()) {
        pressed = under;
        Tell(pressed, &Collider::pointerDown);
    } else if (Input::PointerUp()) {
        // Both are empty when the press and the lift hit nothing; `Tell` ignores that.
        if (pressed == under)
            Tell(pressed, &Collider::clicked);
        Tell(std::exchange(pressed, nullptr), &Collider::pointerUp);
    }
}

FrameHook hook(Phase::Pointers, &SendPointerEvents);

} // namespace

Collider::~Collider() {
    Withdraw();
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Vec3 scale = Owner().WorldScale();
    // An object flattened on either axis has no inverse to bring the point back with, so this is
    // tested before the conversion.
    return scale.x != 0 && scale.y != 0 &&
           ContainsLocal(Vec2(Owner().WorldToLocal(Vec3(worldPoint, Owner().Position().z))) - offset);
}

Collider* Collider::At(Vec2 worldPoint) {
    const std::vector<Collider*> all = AllAt(worldPoint);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Collider::AllAt(Vec2 worldPoint) {
    std::vector<Collider*> found;
    std::ranges::copy_if(Enabled(), std::back_inserter(found),
                         [&](Collider* each) { return each->Contains(worldPoint); });
    // A stable sort keeps colliders of equal z in the order they were enabled, so `At` picks the
    // earliest enabled of them.
    std::ranges::stable_sort(found, {}, [](Collider* each) { return each->Owner().Position().z; });
    return found;
}

Rect Collider::WorldBounds() const {
    const Mat4& matrix = Owner().WorldMatrix();
    const Vec2 middle = Owner().LocalToWorld(Vec3(offset, 0));
    // The first two columns are the object's axes in the world, and their absolute parts add up to
    // the reach of a turned box. An unscaled 2 by 1 box turned by 90 degrees has the columns (0,
    // 1) and (-1, 0), which gives the half size (0.5, 1).
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * LocalSize().x + glm::abs(Vec2(matrix[1])) * LocalSize().y) / 2.f;
    return Rect::FromCorners(middle - half, middle + half);
}

void Collider::AttachTo(b2Body& body, bool moving) const {
    b2FixtureDef fixture;
    fixture.restitution = bounciness;
    // Group 0 leaves the decision to Box2D's ordinary filter, so obstacles still stop moving
    // bodies.
    fixture.filter.groupIndex = moving ? MOVING_GROUP : 0;
    AddFixture(body, fixture, glm::abs(Vec2(Owner().WorldScale())));
}

void Collider::OnEnable() {
    Enabled().push_back(this);
    listed = true;
    // Listing comes first, since a collider that is not solid must still be found by the pointer.
    // A `RigidBody` on the object, even a kinematic one, rules out an obstacle.
    if (!solid || GetComponent<RigidBody>())
        return;
    // A default definition is that of a static body, which neither gravity nor a collision moves.
    b2BodyDef definition;
    definition.position = {Owner().Position().x, Owner().Position().y};
    definition.angle = Owner().Angle() * DEG_TO_RAD;
    obstacle = PhysicsWorld::Get().CreateBody(&definition);
    AttachTo(*obstacle, false);
}

void Collider::OnDisable() {
    Withdraw();
}

void Collider::Withdraw() {
    // Both members are reset as they are used, so the destructor can repeat this after `OnDisable`
    // without harm.
    if (std::exchange(listed, false))
        std::erase(Enabled(), this);
    if (obstacle)
        PhysicsWorld::Get().DestroyBody(std::exchange(obstacle, nullptr));
}

bool CircleCollider::ContainsLocal(Vec2 point) const {
    return Length(point) <= radius;
}

void CircleCollider::AddFixture(b2Body& body, b2FixtureDef& fixture, Vec2 scale) const {
    b2CircleShape shape;
    shape.m_p = {offset.x * scale.x, offset.y * scale.y};
    // A Box2D circle cannot be an ellipse, so the larger scale wins: radius 0.5 at scale (2, 1)
    // gives radius 1. The pointer test works in local space and does follow the ellipse.
    shape.m_radius = radius * std::max(scale.x, scale.y);
    // A pointer to a local is enough, as `CreateFixture` clones the shape.
    fixture.shape = &shape;
    body.CreateFixture(&fixture);
}

bool BoxCollider::ContainsLocal(Vec2 point) const {
    return std::abs(point.x) <= size.x / 2 && std::abs(point.y) <= size.y / 2;
}

void BoxCollider::AddFixture(b2Body& body, b2FixtureDef& fixture, Vec2 scale) const {
    // The lower limit keeps a flat box from becoming a polygon without area.
    const Vec2 half = glm::max(size * scale / 2.f, b2_linearSlop);
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, {offset.x * scale.x, offset.y * scale.y}, 0);
    fixture.shape = &shape;
    body.CreateFixture(&fixture);
}

} // namespace zorbel
