/*
 * Shows the duel's time left and the banner of its kind on the map button, and opens the duel's
 * pop-up on a click.
 */
#include "village/duel/StarDuelButton.h"

#include "village/duel/StarDuelController.h"

namespace zorbel {

COMPONENT(StarDuelButton);

bool StarDuelButton::IsDuelLive() {
    return StarDuelController::HasInstance() && StarDuelController::Instance()->IsEventLive();
}

void StarDuelButton::OnEnable() {
    MapEventButton::OnEnable();
    SetBanner();
}

// Without a live duel the banners stay as they are; OnEventLive runs this again.
void StarDuelButton::SetBanner() {
    if (!IsDuelLive())
        return;
    const bool goldPins = StarDuelController::Instance()->DuelType() == DuelType::GoldPin;
    goldPinBanner->SetActive(goldPins);
    starbanner->SetActive(!goldPins);
}

std::optional<TimeSpan> StarDuelButton::TimeLeft() const {
    if (!IsDuelLive())
        return std::nullopt;
    return StarDuelController::Instance()->GetRemainingTime();
}

void StarDuelButton::OnEventInfoClick() {
    if (IgnoreClick())
        return;
    // Called by its base class name, since this class's own OnClick leads back here.
    MapEventButton::OnClick();
    StarDuelController::Instance()->ShowEventInfoPopUp();
}

} // namespace zorbel
