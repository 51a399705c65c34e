#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The barrel at the foot of the scene. It points along the aim, and eases back upright when told to rest.
class Canon : public Component {
public:
    /// Degrees anticlockwise from the right, so 90 is straight up.
    void RotateCanon(float angle);
    /// Towards a point or, for a touch below the cannon, its mirror image.
    void RotateCanon(Vec3 pos, bool ifDownTouch);
    void ResetCanon(float delay);
    static Vec3 ResetAngle() { return Vec3(0); }

private:
    void OnFrame() override;

    bool isResting = false, inDelay = false;
    double startTime = 0;
    float delayDuration = 0;
};

} // namespace zorbel
