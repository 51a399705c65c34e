#pragma once

#include "gamedata/inventory/BoostType.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the streak's crown inside a level.
// TODO(events): the crown and its markers.
class CrownRushGamePlayUI : public Component {
public:
    void SetCrown() {}
    void CheckCrownRushPowerups(BoostType /*boost*/) {}
};

} // namespace zorbel
