#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// A hand on a circle about a centre, turned to point at it.
class PointingHand : public Component {
public:
    Ref<SceneObject> center;
    FIELDS(center)

    /// Places the hand at that angle, in degrees, and radius, in world units, once layout has settled.
    void Set(float angle, float radius);

private:
    Routine Place(float angle, float radius);
};

} // namespace zorbel
