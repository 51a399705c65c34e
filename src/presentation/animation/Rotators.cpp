/*
 * Turns objects in four ways: a steady spin, a swing between limits, a random angle and a backdrop
 * that wraps round. The swing and the backdrop keep a running tilt and set the angle from it and
 * the starting angle, while the spin adds a small rotation to whatever the object has.
 */
#include "presentation/animation/Rotators.h"

#include "platform/core/Random.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(RotateMe);
COMPONENT(RotatePendulum);
COMPONENT(RandomRotation);
COMPONENT(RotatingBackground);

void RotateMe::SetSpeed(float value) {
    // The axis flags are read only here, so a changed flag takes effect at the next call or
    // activation.
    speed = value;
    speedX = AxisX ? speed : 0;
    speedY = AxisY ? speed : 0;
    speedZ = AxisZ ? speed : 0;
}

void RotateMe::OnFrame() {
    Owner().Rotate(Vec3(speedX, speedY, speedZ) * Time::Delta());
}

void RotatePendulum::OnEnable() {
    startTime = Time::Real();
}

void RotatePendulum::OnStart() {
    initialAngle = Owner().Euler()[AxisIndex()];
}

void RotatePendulum::OnFrame() {
    if (lifeTime && Time::Real() - startTime > *lifeTime)
        SetEnabled(false);
    angleTilt += (isIncreasing ? rotationSpeed : -rotationSpeed) * Time::UnscaledDelta();
    if (maxRotation > 0 && std::abs(angleTilt) >= maxRotation) {
        angleTilt = std::copysign(maxRotation, angleTilt);
        // The direction follows from the side reached, not from a toggle: with a limit of 10, a
        // tilt of 10.3 becomes 10 and then falls. A tilt still at the limit on the next frame
        // therefore cannot be sent outward again.
        isIncreasing = angleTilt < 0;
    }
    Vec3 angles = Owner().Euler();
    angles[AxisIndex()] = initialAngle + angleTilt;
    Owner().SetEuler(angles);
}

void RandomRotation::OnEnable() {
    if (resetEveryEnable)
        Turn();
}

void RandomRotation::Turn() {
    Owner().SetAngle(Random::Range(-180.f, 180.f));
}

void RotatingBackground::OnCreate() {
    SetUpdateConfig(0, true);
    initialAngle = rotateYAxis ? Owner().Euler().y : Owner().Angle();
}

void RotatingBackground::QelUpdate() {
    const float seconds = timeScaleIndependent ? Time::UnscaledDelta() : Time::Delta();
    angleTilt += (isIncreasing ? rotationSpeed : -rotationSpeed) * seconds;
    if (angleTilt >= maxAngleTilt) {
        // Subtracting the limit keeps the overshoot: with 360, a tilt of 362 becomes 2, which
        // looks the same. A limit that is not a whole turn shows as a jump.
        angleTilt -= maxAngleTilt;
        isIncreasing = isIncreasing && !flip;
    }
    if (angleTilt <= -maxAngleTilt) {
        angleTilt += maxAngleTilt;
        isIncreasing = isIncreasing || flip;
    }
    const float angle = initialAngle + angleTilt;
    // The two other angles are set to 0 at each update.
    Owner().SetEuler(rotateYAxis ? Vec3(0, angle, 0) : Vec3(0, 0, angle));
}

} // namespace zorbel
