/*
 * Puts its object on a circle about a centre and turns it to face that centre, in a routine that
 * waits for two frame ends after Set.
 */
#include "settings/update/PointingHand.h"

#include <cmath>
#include <numbers>

namespace zorbel {

COMPONENT(PointingHand);

void PointingHand::Set(float angle, float radius) {
    StartRoutine(Place(angle, radius));
}

Routine PointingHand::Place(float angle, float radius) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    const float radians = angle * std::numbers::pi_v<float> / 180;
    // Read after the waits, so a centre moved in the same frame as Set still counts.
    const Vec3 middle = center->Position();
    Owner().SetPosition(
        {middle.x + radius * std::cos(radians), middle.y + radius * std::sin(radians), Owner().Position().z});
    const Vec2 toCenter = Vec2(middle) - Vec2(Owner().Position());
    // On the centre itself there is nothing to point at.
    if (glm::length(toCenter) < 0.00001f)
        co_return;
    // Angle 0 points up. For a hand placed at 225 degrees the centre lies up and to the right, and
    // this gives -45.
    Owner().SetAngle(glm::degrees(std::atan2(-toCenter.x, toCenter.y)));
}

} // namespace zorbel
