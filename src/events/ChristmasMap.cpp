#include "events/ChristmasMap.h"

#include "events/SeasonalPackManager.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "store/BillingManager.h"
#include "store/BuyDialog.h"

namespace zorbel {

COMPONENT(ChristmasTime);
COMPONENT(ChristmasSpecial);

void ChristmasTime::OnStart() {
    if (SeasonalPackManager::Instance()->IsChristmas())
        snowEffects->SetActive(true);
    else
        Destroy(&Owner());
}

void ChristmasSpecial::OnCreate() {
    if (!SeasonalPackManager::Instance()->IsChristmas()) {
        Owner().SetActive(false);
        return;
    }
    initialize = true;
}

void ChristmasSpecial::OnEnable() {
    if (!initialize)
        return;
    MapUI::OnScreenChange.Remove(this, &ChristmasSpecial::ToggleGiftBox);
    MapUI::OnScreenChange.Add(this, &ChristmasSpecial::ToggleGiftBox);
    if (MapUI::HasInstance())
        ToggleGiftBox(MapUI::Instance()->CurrentScreen);
}

void ChristmasSpecial::OnDisable() {
    MapUI::OnScreenChange.Remove(this, &ChristmasSpecial::ToggleGiftBox);
}

void ChristmasSpecial::ToggleGiftBox(MapUI::Screen screen) {
    for (const auto& gift : giftButtons)
        gift->Owner().SetActive(screen == MapUI::Screen::MAP);
}

void ChristmasSpecial::BtnEvent_Gift() {
    if (MapUI::HasInstance() && MapUI::Instance()->IsMapUIActive())
        BuyDialog::BuyItem(BillingManager::Ids::CHRISTMAS_PACK, {}, {}, false, "MapAdPopup");
}

} // namespace zorbel
