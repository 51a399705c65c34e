/*
 * Runs the one Box2D world from a hook in the physics phase. Each step first moves the bodies
 * whose objects were placed elsewhere since the last step, then simulates, then writes the results
 * back to the objects. `placedAt` holds the position that the last step left, which is how an
 * outside move is noticed.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <box2d/box2d.h>

namespace zorbel {

namespace {

constexpr int VELOCITY_ITERATIONS = 6;
constexpr int POSITION_ITERATIONS = 2;

FrameHook hook(Phase::Physics, &PhysicsWorld::Step);

std::vector<RigidBody*> MovingBodies() {
    std::vector<RigidBody*> bodies;
    for (b2Body* body = PhysicsWorld::Get().GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody)
            bodies.push_back(reinterpret_cast<RigidBody*>(body->GetUserData().pointer));
    return bodies;
}

} // namespace

b2World& PhysicsWorld::Get() {
    // Never freed: components that outlive static data still leave it.
    static auto* world = new b2World({0, -RigidBody::GRAVITY});
    return *world;
}

void PhysicsWorld::Step() {
    const std::vector<RigidBody*> bodies = MovingBodies();
    if (bodies.empty())
        return;
    for (RigidBody* each : bodies)
        if (const Vec2 position(each->Owner().Position()); position != each->placedAt)
            each->body->SetTransform({position.x, position.y}, each->body->GetAngle());
    Get().Step(Time::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (RigidBody* each : bodies) {
        SceneObject& object = each->Owner();
        object.SetPosition({each->body->GetPosition().x, each->body->GetPosition().y, object.Position().z});
        // A body that does not spin leaves the object's angle alone.
        if (each->body->GetAngularVelocity() != 0)
            object.SetAngle(each->body->GetAngle() * RAD_TO_DEG);
        // Read back from the object, not the body, so that rounding on the way through its
        // transform does not look like a move in the next step.
        each->placedAt = Vec2(object.Position());
    }
}

} // namespace zorbel
