#pragma once

#include "gamedata/config/CrownType.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Tells the map whether a veteran's crown is waiting to be collected, and opens its pop-up.
class CheckVeteranReward : public Component {
public:
    bool CheckVeteranAvailability();
    void ShowPopUp();

private:
    CrownType crownType = CrownType::NONE;
};

} // namespace zorbel
