#pragma once

#include "platform/core/Math.h"

/// The geometry of aiming. Angles are degrees, anticlockwise from the positive x axis.
namespace zorbel::AimRules {

inline constexpr float MIN_ROTATION_ANGLE = 32, MAX_ROTATION_ANGLE = 142;
inline constexpr float STRAIGHT_UP = 90;
/// The height that a touch below the cannon aims at.
inline constexpr float DOWN_TOUCH_Y = -1.8f;

constexpr float ClampToFan(float angle) {
    return Clamp(angle, MIN_ROTATION_ANGLE, MAX_ROTATION_ANGLE);
}
/// From the cannon to the point, within the fan.
float GetAngle(Vec2 cannon, Vec2 point);
/// From -180 to 180; 0 when either vector has no length.
float GetSignedAngle(Vec2 from, Vec2 to);
Vec2 Direction(float angle);
/// A touch below the cannon pulls like a catapult.
Vec3 MirrorDownTouch(Vec3 point);

} // namespace zorbel::AimRules
