#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Makes the collider of its object a button that ignores quick repeats.
class SpriteBtn : public Component {
public:
    /// The least game time between two taps.
    float disableTime = 0.5f;
    ActionList<> onClick;
    FIELDS(disableTime, onClick)

private:
    void OnCreate() override;
    void Tap();

    double clickTime = 0;
};

} // namespace zorbel
