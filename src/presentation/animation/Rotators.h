#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"

#include <optional>

namespace zorbel {

/// Spins its object about its own axes, in game time.
class RotateMe : public Component {
public:
    bool AxisX = false, AxisY = false, AxisZ = false;
    /// Degrees a second.
    float speed = 5;
    FIELDS(AxisX, AxisY, AxisZ, speed)

    void SetSpeed(float value);
    ACTIONS(SetSpeed)

private:
    void OnEnable() override { SetSpeed(speed); }
    void OnFrame() override;

    float speedX = 0, speedY = 0, speedZ = 0;
};

/// Swings its object to and fro about the angle at which it started, in real time.
class RotatePendulum : public Component {
public:
    MEMBER_ENUM(RotationAxis, Y, Z);

    /// Seconds after each activation at which it stops.
    std::optional<float> lifeTime;
    float rotationSpeed = 2;
    /// With 0 or less it keeps turning one way.
    float maxRotation = 10;
    RotationAxis rotationAxis = RotationAxis::Z;
    FIELDS(lifeTime, rotationSpeed, maxRotation, rotationAxis)

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    int AxisIndex() const { return rotationAxis == RotationAxis::Y ? 1 : 2; }

    float angleTilt = 0;
    bool isIncreasing = true;
    float initialAngle = 0;
    double startTime = 0;
};

/// Gives its object a random angle.
class RandomRotation : public Component {
public:
    bool resetEveryEnable = true;
    FIELDS(resetEveryEnable)

private:
    void OnEnable() override;
    void OnStart() override { Turn(); }
    void Turn();
};

/// Turns a backdrop, such as the rays behind a reward, on the shared update loop.
class RotatingBackground : public QelUpdater {
public:
    float rotationSpeed = 10;
    /// Changes direction each time the angle wraps.
    bool flip = false;
    float maxAngleTilt = 360;
    bool timeScaleIndependent = true;
    bool rotateYAxis = false;
    FIELDS(rotationSpeed, flip, maxAngleTilt, timeScaleIndependent, rotateYAxis)

private:
    void OnCreate() override;
    void QelUpdate() override;

    float angleTilt = 0;
    bool isIncreasing = true;
    float initialAngle = 0;
};

} // namespace zorbel
