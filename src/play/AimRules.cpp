/*
 * Stateless conversions between points, vectors and aiming angles.
 */
#include "play/AimRules.h"

namespace zorbel::AimRules {

float GetAngle(Vec2 cannon, Vec2 point) {
    const Vec2 way = point - cannon;
    return ClampToFan(std::atan2(way.y, way.x) * RAD_TO_DEG);
}

float GetSignedAngle(Vec2 from, Vec2 to) {
    const float lengths = Length(from) * Length(to);
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    const float angle = std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RAD_TO_DEG;
    // The cross product gives the turn's direction: from (1, 0) to (0, 1) is +90, the reverse -90.
    return angle * Sign(from.x * to.y - from.y * to.x);
}

Vec2 Direction(float angle) {
    return {std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD)};
}

Vec3 MirrorDownTouch(Vec3 point) {
    return {-point.x, DOWN_TOUCH_Y, point.z};
}

} // namespace zorbel::AimRules
