#pragma once

#include "gamedata/inventory/ReasonLabel.h"
#include "village/raid/Village.h"

namespace zorbel {

/// The stored state of the village game: the player's village, the raid statistics and the fuel.
// TODO(village): the stored village and the fuel tank.
class RaidManager {
public:
    using Village = zorbel::Village;

    static Village GetPlayerVillage() { return {}; }
    static void UpdateVillageData(const Village& /*village*/) {}
    static void AddFuel(int /*count*/, ReasonLabel /*reasonLabel*/, bool /*resetTimer*/ = false) {}
};

} // namespace zorbel
