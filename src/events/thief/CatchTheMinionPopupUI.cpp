/*
 * Opens the thief's pop-up over the map and fills it for one mode. A caller takes it from Open,
 * tests it for none and calls one of the three Show methods, which sets the header, turns on its
 * panel and runs the tweener. The start and information modes also follow the pass and show a
 * countdown that closes the pop-up when time runs out.
 */
#include "events/thief/CatchTheMinionPopupUI.h"

#include "events/thief/CatchTheThiefController.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(CatchTheMinionPopupUI);

namespace {

/// Below this many levels to go the pop-up counts them.
constexpr int COUNT_LEVELS_BELOW = 5;

} // namespace

Ref<CatchTheMinionPopupUI> CatchTheMinionPopupUI::Open() {
    const auto original = PopUpAssetLoader::GetCatchTheThiefPopup();
    if (!original || !ShowAdPopup::HasInstance())
        return nullptr;
    const auto popup = QelExtensions::OpenUnder(original, ShowAdPopup::Instance()->CatchTheThiefPopUpParent);
    return popup ? popup->GetComponent<CatchTheMinionPopupUI>() : nullptr;
}

void CatchTheMinionPopupUI::ShowPassOffer(const MaybeRef<SceneObject>& offer) {
    if (!offer)
        return;
    const auto pass = ZidivuvIrirManager::Instance();
    // Sets the object both ways, so an offer left on in the template is hidden when the pass is
    // over or bought.
    offer->SetActive(pass->IsEventStarted() && !pass->IsEventEnded() && !pass->IsPassPurchased());
}

void CatchTheMinionPopupUI::FollowPass() {
    // Removing first keeps a single listener, however often a mode is shown.
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &CatchTheMinionPopupUI::OnPassPurchased);
    ZidivuvIrirManager::OnPassPurchased.Add(this, &CatchTheMinionPopupUI::OnPassPurchased);
}

void CatchTheMinionPopupUI::ShowEventStartPopUp() {
    header->Set(TextStrings::Get(TextId::ID_CATCH_THE_THIEF));
    levelNumberIntro->Set(
        TextStrings::GetFmt(TextId::ID_CATCH_THIEF_AT_LEVEL, CatchTheThiefController::Instance()->GetTargetLevel()));
    ShowPassOffer(zidivuvIrirObjIntro);
    eventStartPopUp->SetActive(true);
    tweener->Show();
    FollowPass();
    CatchTheThiefController::Instance()->SetTimerOnEventStart();
    // Writes the time at once, without waiting for the next update.
    QelUpdate();
}

void CatchTheMinionPopupUI::ShowEventFailedPopUp() {
    header->Set(TextStrings::Get(TextId::ID_SLIPPED));
    // The chase is over here and its time left is negative, so without this flag QelUpdate would
    // close the pop-up.
    eventFailPopUpShown = true;
    eventFailedPopUp->SetActive(true);
    tweener->Show();
}

void CatchTheMinionPopupUI::ShowEventInfoPopUp() {
    header->Set(TextStrings::Get(TextId::ID_CATCH_THE_THIEF));
    eventInfoPopUp->SetActive(true);
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::CatchTheThief);
    if (QelRandom::getRandomBool())
        minionParent->SetLocalScale(Vec3(-1, 1, 1));
    const int target = CatchTheThiefController::Instance()->GetTargetLevel();
    const int toGo = target - UnlockManager::MaxLevelUnlocked();
    // With target 120, highest level 117 gives "3 to go", while 115 gives 5 and names the level
    // instead. Zero or less names the level too.
    levelNumber->Set(toGo >= 1 && toGo < COUNT_LEVELS_BELOW
                         ? TextStrings::GetFmt(TextId::ID_LEVELS_TO_GO, toGo)
                         : TextStrings::GetFmt(TextId::ID_CATCH_THIEF_AT_LEVEL_1, target));
    ShowPassOffer(zidivuvIrirObj);
    tweener->Show();
    FollowPass();
    QelUpdate();
}

void CatchTheMinionPopupUI::OnPassPurchased() {
    QelExtensions::SafeSetActive(zidivuvIrirObjIntro, false);
    QelExtensions::SafeSetActive(zidivuvIrirObj, false);
}

void CatchTheMinionPopupUI::PurchaseZidivuvIrir() {
    ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

void CatchTheMinionPopupUI::ClosePopUp() {
    // exchange returns the old value, so only the first call closes. QelUpdate may ask again on
    // each update while the tweener is still closing.
    if (std::exchange(closing, true))
        return;
    tweener->CloseDestroy();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

void CatchTheMinionPopupUI::OnDestroy() {
    // The event is static and outlives the pop-up, so the listener must go with it.
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &CatchTheMinionPopupUI::OnPassPurchased);
}

void CatchTheMinionPopupUI::QelUpdate() {
    const auto left = CatchTheThiefController::Instance()->GetRemainingTime();
    // Exactly zero still shows as time. Without a chase GetRemainingTime is the smallest TimeSpan,
    // which also closes the pop-up.
    if (left.Ticks() >= 0)
        timeLeftText->Set(QelExtensions::ToQelString(left));
    else if (!eventFailPopUpShown)
        ClosePopUp();
}

} // namespace zorbel
