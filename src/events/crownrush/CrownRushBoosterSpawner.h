#pragma once

#include "gamedata/inventory/BoostType.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// The bird that drops a streak's boosts on the board.
// TODO(events): the flight.
class CrownRushBoosterSpawner : public Component {
public:
    void Show(const std::vector<BoostType>& /*boosts*/) {}
};

} // namespace zorbel
