#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Tells the map whether a veteran's crown is waiting.
// TODO(rewards): the test and the pop-up. Until then none is.
class CheckVeteranReward : public Component {
public:
    bool CheckVeteranAvailability() { return false; }
    void ShowPopUp() {}
};

} // namespace zorbel
