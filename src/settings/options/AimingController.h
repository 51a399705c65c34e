#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The player's choice between the two ways of aiming.
class AimingController : public Component {
public:
    /// Raised after every change of the mode.
    static inline Event<> OnAimSettingUpdate;
};

} // namespace zorbel
