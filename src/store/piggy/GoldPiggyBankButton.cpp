/*
 * Shows the way into the piggy bank's pop-up and the time left of its closing window. The pictures
 * are chosen once, at the start; after that each fixed step only renews the time, and a purchase
 * only turns the timer on or off. The state is read from GoldPiggyBankManager, and nothing is kept
 * here.
 */
#include "store/piggy/GoldPiggyBankButton.h"

#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/piggy/GoldPiggyBankManager.h"

namespace zorbel {

COMPONENT(GoldPiggyBankButton);

void GoldPiggyBankButton::OnStart() {
    // Removing before adding keeps a single subscription, so one purchase calls Refresh once.
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this, &GoldPiggyBankButton::Refresh);
    GoldPiggyBankManager::OnPiggyBankPurchased.Add(this, &GoldPiggyBankButton::Refresh);
    Layout();
}

void GoldPiggyBankButton::OnDestroy() {
    GoldPiggyBankManager::OnPiggyBankPurchased.Remove(this, &GoldPiggyBankButton::Refresh);
}

void GoldPiggyBankButton::Layout() {
    const auto bank = GoldPiggyBankManager::Instance();
    // A free piggy stays hidden until it is full; a paid one shows at any fill.
    const bool visible = GoldPiggyBankManager::IsUnlocked() && (!bank->IsFreePiggyBank() || bank->IsPiggyBankFull());
    Owner().SetActive(visible);
    if (!visible)
        return;
    emptyPiggyBank->SetActive(!bank->IsPiggyBankFull());
    fullPiggyBank->SetActive(bank->IsPiggyBankFull());
    timerRootObj->SetActive(bank->IsClosingTimerStart());
}

void GoldPiggyBankButton::Refresh() {
    // The purchase event comes after a new piggy has taken the old one's place; that one has no
    // window, so the timer goes.
    timerRootObj->SetActive(GoldPiggyBankManager::Instance()->IsClosingTimerStart());
}

void GoldPiggyBankButton::OnFixedStep() {
    const auto bank = GoldPiggyBankManager::Instance();
    if (!bank->IsClosingTimerStart())
        return;
    if (bank->IsExpired())
        Owner().SetActive(false);
    else
        timerTxt->Set(QelExtensions::ToQelString(bank->GetRemainingAvailability()));
}

void GoldPiggyBankButton::OnClick() {
    // On the map a press does nothing at all, not even the base button's reaction, until the
    // first-time guide is finished.
    if (Constants::Levels::IsMap() && !MapUI_FTUE::IsFTUEFinished)
        return;
    QelButtonInteractable::OnClick();
    const auto parent = ShowAdPopup::HasInstance() ? ShowAdPopup::Instance()->PopUpUIParent : Ref<SceneObject>();
    GoldPiggyBankManager::Instance()->ShowPiggyBankUI(parent);
    QelGoogleAnalytics::Instance()->SendEventHit("MapButton", "Header", "Piggy", -1);
}

} // namespace zorbel
