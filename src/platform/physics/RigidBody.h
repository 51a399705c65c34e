#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class b2Body;

namespace zorbel {

ENUM(BodyType, Dynamic, Kinematic);

/// Lets its object fall and be pushed, in world units and game time. Only a dynamic body is simulated, so a kinematic
/// one costs nothing. It bounces off the solid colliders of objects without a body, and passes through other bodies.
class RigidBody : public Component {
public:
    static constexpr float GRAVITY = 9.81f;

    /// These are read when it becomes dynamic.
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    bool fixedRotation = false;
    /// Change it with `SetType`.
    BodyType type = BodyType::Dynamic;
    FIELDS(mass, gravityScale, drag, fixedRotation, type)

    ~RigidBody() override;

    /// A body that turns kinematic stops where it is.
    void SetType(BodyType newType);
    bool IsKinematic() const { return type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// A force that acts for 0.02 s: 250 on a mass of 1 adds 5 units a second. Ignored unless dynamic and active.
    void AddForce(Vec2 force);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    void SetAngularVelocity(float degrees);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Join();
    void Leave();

    b2Body* body = nullptr;
    Vec2 placedAt{0, 0};
};

} // namespace zorbel
