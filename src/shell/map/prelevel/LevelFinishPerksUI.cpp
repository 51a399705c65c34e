/*
 * Switches the raid gems, gold pin and piggy marks on or off independently, as the caller decides.
 */
#include "shell/map/prelevel/LevelFinishPerksUI.h"

#include "platform/scene/Links.h"

namespace zorbel {

COMPONENT(LevelFinishPerksUI);

void LevelFinishPerksUI::Show(bool showRaidGems, bool showGoldPin, bool showPiggy) {
    RaidGems->SetActive(showRaidGems);
    GoldPin->SetActive(showGoldPin);
    Piggy->SetActive(showPiggy);
}

} // namespace zorbel
