#pragma once

#include "gamedata/inventory/ReasonLabel.h"
#include "village/raid/Village.h"

namespace zorbel {

/// The stored state of the village game: the player's village, the raid statistics and the fuel.
class RaidManager {
public:
    // TODO(village): the stored village and the fuel tank.
    static Village GetPlayerVillage() { return {}; }
    static void AddFuel(int /*count*/, ReasonLabel /*reasonLabel*/, bool /*resetTimer*/ = false) {}
};

} // namespace zorbel
