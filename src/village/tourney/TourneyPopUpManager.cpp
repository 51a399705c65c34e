/*
 * Keeps one field for each kind of pop-up it makes, and a filled field is what stops a second
 * copy. A Show method makes the view from its template, stores it and starts it; the pop-up calls
 * the matching Delete method when it closes, which frees the field for the next one. The tourney
 * panel and the locked board are not made here but only shown or hidden through their references.
 */
#include "village/tourney/TourneyPopUpManager.h"

#include "accounts/profile/FlagChangeView.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyPopUps.h"
#include "village/tourney/TourneyRewardPopupView.h"

namespace zorbel {

COMPONENT(TourneyPopUpManager);

namespace {

// Gives null when there is no template, so callers test the result before they show it. The copy
// is reset and made active before its component is returned, so Show runs on an active object.
template <class T>
Ref<T> Make(const Ref<SceneObject>& popup, const Ref<SceneObject>& parent) {
    if (!popup)
        return nullptr;
    const auto made = Instantiate(popup, parent);
    QelExtensions::Reset(*made);
    made->SetActive(true);
    return made->GetComponent<T>();
}

} // namespace

void TourneyPopUpManager::ShowTourneyLockedUI() {
    tourneyLockedUI->Show();
}

void TourneyPopUpManager::HideTourneyLockedUI() {
    tourneyLockedUI->Hide();
}

void TourneyPopUpManager::ShowTourneyMessageUI(const std::string& message) {
    // While a message is up a new one is dropped, text and all; it is neither queued nor swapped
    // in.
    if (MessagePopupView)
        return;
    MessagePopupView = Make<TourneyMsgPopUp>(PopUpAssetLoader::GetTourneyMessagePopUp(), tourneyPopUpParent);
    if (MessagePopupView)
        MessagePopupView->Show(message);
}

void TourneyPopUpManager::ShowNoNetworkPopUp() {
    if (NoNetworkPopUpView)
        return;
    NoNetworkPopUpView = Make<TourneyNoNetworkPopUp>(PopUpAssetLoader::GetTourneyNoNetworkPopUp(), tourneyPopUpParent);
    if (NoNetworkPopUpView)
        NoNetworkPopUpView->Show();
}

void TourneyPopUpManager::ShowWelcomePopUp() {
    if (WelcomPopupView)
        return;
    WelcomPopupView = Make<TourneyWelcomPopupView>(PopUpAssetLoader::GetTourneyWelcomePopUp(), tourneyPopUpParent);
    if (WelcomPopupView)
        WelcomPopupView->Show();
}

void TourneyPopUpManager::ShowRewardPopUp() {
    const auto tourney = NewTourneyManager::Instance();
    // A prize needs event data that is not yet marked as collected. The pop-up reports the
    // collection as soon as it is shown, so this test has to come before it is made.
    if (!tourney->TourneyEventData || tourney->TourneyEventData->IsRewardCollected || RewardPopupView)
        return;
    RewardPopupView = Make<TourneyRewardPopupView>(PopUpAssetLoader::GetTourneyRewardPopUp(), tourneyRewardPopUpParent);
    if (RewardPopupView)
        RewardPopupView->Show();
}

void TourneyPopUpManager::ShowTourneyPopUp() {
    if (tourneyPopUp)
        tourneyPopUp->Show();
}

void TourneyPopUpManager::ChangeFlag() {
    if (flagChangeView)
        return;
    const auto chooser = QelExtensions::OpenUnder(PopUpAssetLoader::GetflagSelectionPopup(), tourneyPopUpParent);
    if (!chooser)
        return;
    // The chooser opens under the pop-up parent and is then moved to the manager's own object,
    // keeping its local placement.
    chooser->SetParent(Ref<SceneObject>(Owner()), Keep::Local);
    flagChangeView = chooser->GetComponentInChildren<FlagChangeView>(Search::All);
    if (flagChangeView)
        flagChangeView->Show(tourneyPopUp);
}

void TourneyPopUpManager::HideMessageUI() {
    // The field is not cleared here. DestroyPopUp clears it through DeleteMessageUI once the
    // closing tween ends, so a message asked for during that tween is still dropped.
    if (MessagePopupView)
        MessagePopupView->DestroyPopUp();
}

void TourneyPopUpManager::HideTourneyWelcomePopUp() {
    if (WelcomPopupView)
        WelcomPopupView->Hide();
}

void TourneyPopUpManager::HideNoNetworkPopUp() {
    if (NoNetworkPopUpView)
        NoNetworkPopUpView->Close();
}

} // namespace zorbel
