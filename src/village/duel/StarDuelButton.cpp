#include "village/duel/StarDuelButton.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "village/duel/StarDuelController.h"

namespace zorbel {

COMPONENT(StarDuelButton);

bool StarDuelButton::IsDuelLive() {
    return StarDuelController::HasInstance() && StarDuelController::Instance()->IsEventLive();
}

void StarDuelButton::OnStart() {
    MapEventButton::OnStart();
    if (IsDuelLive())
        SetBanner();
    else
        HideFromRow();
}

void StarDuelButton::OnEnable() {
    MapEventButton::OnEnable();
    SetBanner();
}

void StarDuelButton::SetBanner() {
    if (!IsDuelLive())
        return;
    const bool goldPins = StarDuelController::Instance()->DuelType() == DuelType::GoldPin;
    goldPinBanner->SetActive(goldPins);
    starbanner->SetActive(!goldPins);
}

void StarDuelButton::UpdateEvent() {
    if (!IsDuelLive()) {
        HideFromRow();
        return;
    }
    ShowInRow();
    const auto left = StarDuelController::Instance()->GetRemainingTime();
    if (left.Ticks() >= 0)
        TimerText->Set(QelExtensions::ToQelString(left));
}

void StarDuelButton::OnEventInfoClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    StarDuelController::Instance()->ShowEventInfoPopUp();
}

} // namespace zorbel
