/*
 * Computes angle differences, bounded steps, a damped spring and the change between quaternions
 * and angles in degrees. Two templates serve both the Vec2 and Vec3 overloads. FromEuler and
 * ToEuler rely on the same order of turns, so they must change together.
 */
#include "platform/core/Math.h"

#include <limits>

namespace zorbel {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::length(target - current);
    // A step of 1 from (0, 0) towards (3, 4) ends at (0.6, 0.8). The test for zero prevents 0 / 0
    // when maxStep is negative.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

/// Rounding noise just below zero would otherwise read back as a full turn.
float PositiveDegrees(double radians) {
    constexpr double NOISE = 1e-4;
    const double degrees = radians * 180 / 3.14159265358979323846;
    return static_cast<float>(degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= std::max(tolerance, std::numeric_limits<float>::min());
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn gives 180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    // The spring's exact solution, not an approximation by small steps. With offset -10, velocity
    // 0, smoothTime 1 and deltaTime 0.5, the drift is -10, the decay about 0.368 and the new
    // offset about -7.36.
    const float nextOffset = (offset + drift) * decay;
    const bool overshoots = nextOffset * offset < 0;
    velocity = overshoots ? 0 : (velocity - stiffness * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0)
        return aboutZ;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

// The x angle comes from asin, so the angles may differ from those given to FromEuler: (100, 0, 0)
// returns as about (80, 180, 180).
Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the entry just past 1, where asin would give NaN.
    const double sinX = Clamp(-m[2][1], -1, 1);
    if (std::abs(sinX) > 0.999999) // Seen edge-on, y and z turn about the same axis.
        return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

} // namespace zorbel
