#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

/// Lets an animation's timeline stop its animator or remove its object.
class DisableAnimator : public Component {
public:
    void disableAnimator();
    void Suicide();
    void SuicideRandom();
    ACTIONS(disableAnimator, Suicide, SuicideRandom)
};

} // namespace zorbel
