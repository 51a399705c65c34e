/*
 * Gives its object a dynamic Box2D body for as long as it is enabled and not kinematic. `Join`
 * makes the body from the fields and `Leave` destroys it, and the methods for force and velocity
 * do nothing while there is none.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentType.h"

#include <box2d/box2d.h>

namespace zorbel {

COMPONENT(RigidBody);

namespace {

constexpr float FORCE_SECONDS = 0.02f;
/// That of a disc of this radius, whatever its collider.
constexpr float INERTIA_RADIUS = 0.2f;

} // namespace

RigidBody::~RigidBody() {
    Leave();
}

// An inactive component only notes the type here; `OnEnable` joins later.
void RigidBody::SetType(BodyType newType) {
    type = newType;
    if (IsKinematic())
        Leave();
    else if (IsActiveAndEnabled())
        Join();
}

void RigidBody::AddForce(Vec2 force) {
    if (body)
        body->ApplyLinearImpulseToCenter({force.x * FORCE_SECONDS, force.y * FORCE_SECONDS}, true);
}

Vec2 RigidBody::Velocity() const {
    return body ? Vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : Vec2(0);
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (body)
        body->SetLinearVelocity({velocity.x, velocity.y});
}

void RigidBody::SetAngularVelocity(float degrees) {
    if (body)
        body->SetAngularVelocity(degrees * DEG_TO_RAD);
}

void RigidBody::OnEnable() {
    if (!IsKinematic())
        Join();
}

void RigidBody::OnDisable() {
    Leave();
}

void RigidBody::Join() {
    // `SetType` may ask for a dynamic body that already exists; a second one would lose the
    // pointer to the first.
    if (body)
        return;
    // Matches the body's start, so the first step sees no outside move.
    placedAt = Vec2(Owner().Position());
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = {placedAt.x, placedAt.y};
    definition.angle = Owner().Angle() * DEG_TO_RAD;
    definition.gravityScale = gravityScale;
    definition.linearDamping = drag;
    definition.fixedRotation = fixedRotation;
    definition.allowSleep = false;
    // `PhysicsWorld` gets back to this component through the pointer, so the body must not outlive
    // it; the destructor calls `Leave` for that.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = PhysicsWorld::Get().CreateBody(&definition);
    for (const auto& collider : Owner().GetComponents<Collider>())
        if (collider->IsEnabled())
            collider->AttachTo(*body, true);
    // The fixtures have no density, so the mass comes from the field, centred on the object
    // whatever the collider's offset. A mass of 1 gets the inertia 1 * 0.2 * 0.2 / 2 = 0.02.
    const b2MassData massData{mass, {0, 0}, mass * INERTIA_RADIUS * INERTIA_RADIUS / 2};
    body->SetMassData(&massData);
}

void RigidBody::Leave() {
    if (body)
        PhysicsWorld::Get().DestroyBody(std::exchange(body, nullptr));
}

} // namespace zorbel
