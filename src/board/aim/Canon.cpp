/*
 * Turns the barrel to an aim angle, or eases it back upright after a delay. `RotateCanon` cancels
 * a rest in progress, while `ResetCanon` starts one that `OnFrame` carries out.
 */
#include "board/aim/Canon.h"

namespace zorbel {

COMPONENT(Canon);

namespace {

constexpr float UPRIGHT = 90, MIN_ANGLE = 32, MAX_ANGLE = 142;
constexpr float RETURN_SECONDS = 0.25f;

} // namespace

void Canon::RotateCanon(float angle) {
    isResting = false;
    // The barrel is upright at rotation 0, so an aim of 90 becomes 0 and the lower limit of 32
    // becomes -58.
    Owner().SetAngle(angle - UPRIGHT);
}

void Canon::RotateCanon(Vec3 pos, bool ifDownTouch) {
    const Vec3 way = Vec3(ifDownTouch ? -pos.x : pos.x, pos.y, 0) - Owner().Position();
    RotateCanon(Clamp(std::atan2(way.y, way.x) * RAD_TO_DEG, MIN_ANGLE, MAX_ANGLE));
}

void Canon::ResetCanon(float delay) {
    delayDuration = delay;
    startTime = Time::Scaled();
    isResting = inDelay = true;
}

void Canon::OnFrame() {
    if (!isResting)
        return;
    const auto time = static_cast<float>(Time::Scaled() - startTime);
    if (inDelay) {
        if (time >= delayDuration) {
            // Restarts the clock, so the return gets its full time after the delay.
            startTime = Time::Scaled();
            inDelay = false;
        }
    } else if (time >= RETURN_SECONDS) {
        // Written on every frame until `RotateCanon` ends the rest.
        Owner().SetLocalEuler(ResetAngle());
    } else {
        const Vec3 up = Lerp(Owner().Up(), Vec3(0, 1, 0), time);
        Owner().SetAngle(std::atan2(-up.x, up.y) * RAD_TO_DEG);
    }
}

} // namespace zorbel
