/*
 * Drives the message, no-network and welcome pop-ups from their first tween to their destruction.
 * Each has a closing flag that lets the closing run once, however often its buttons are pressed.
 * Closing also frees the pop-up's field in TourneyPopUpManager, without which that kind could not
 * be shown again, and some ways out lead back to the map.
 */
#include "village/tourney/TourneyPopUps.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "shell/map/MapUI.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyPopUpManager.h"

namespace zorbel {

COMPONENT(TourneyMsgPopUp);
COMPONENT(TourneyNoNetworkPopUp);
COMPONENT(TourneyWelcomPopupView);

namespace {

void ShowMap() {
    if (MapUI::HasInstance())
        MapUI::Instance()->ShowPanel(MapUI::Screen::MAP);
}

// Gives a null reference when the manager is gone, as it may be by the time a closing tween ends.
Ref<TourneyPopUpManager> Manager() {
    return TourneyPopUpManager::HasInstance() ? TourneyPopUpManager::Instance() : Ref<TourneyPopUpManager>();
}

} // namespace

void TourneyMsgPopUp::Show(const std::string& text) {
    myTweener->Show();
    msgText->Set(text);
}

void TourneyMsgPopUp::OnPlayBtnClick() {
    DestroyPopUp();
    ShowMap();
}

void TourneyMsgPopUp::DestroyPopUp() {
    if (closing)
        return;
    closing = true;
    // The callback holds the object and not this component, and looks the manager up only when the
    // tween has ended.
    myTweener->Close([owner = Ref<SceneObject>(Owner())] {
        if (const auto manager = Manager())
            manager->DeleteMessageUI();
        Destroy(owner);
    });
}

void TourneyNoNetworkPopUp::Show() {
    tweener->Show();
}

void TourneyNoNetworkPopUp::Close() {
    if (closing)
        return;
    closing = true;
    // Unlike the other two pop-ups, this one frees its field before the tween, so a new notice can
    // be made while the old one is still closing.
    if (const auto manager = Manager())
        manager->DeleteNoNetworkPopUp();
    tweener->Close([owner = Ref<SceneObject>(Owner())] { Destroy(owner); });
    ShowMap();
}

void TourneyWelcomPopupView::Show() {
    PopupContent->Show();
    GameServiceManager::UnlockIfNotDone(GameServiceManager::AchievementIds::HIGHROLLER);
}

void TourneyWelcomPopupView::OnEnterClick() {
    const auto tourney = NewTourneyManager::Instance();
    // The avatar's name goes into the player's data before the panel is shown; without event data
    // there is nowhere to put it and the panel is shown all the same.
    if (tourney->TourneyEventData)
        tourney->TourneyEventData->MyData.playerName = QelSetting::Instance()->userSetting.GetAvtaarName();
    if (const auto manager = Manager())
        manager->ShowTourneyPopUp();
    Hide();
}

void TourneyWelcomPopupView::Close() {
    if (closing)
        return;
    // Hide sets the closing flag itself. Setting it here first would make Hide return at once and
    // leave the pop-up open.
    Hide();
    ShowMap();
}

void TourneyWelcomPopupView::Hide() {
    if (closing)
        return;
    closing = true;
    PopupContent->Close([owner = Ref<SceneObject>(Owner())] {
        if (const auto manager = Manager())
            manager->DeleteWelcomePopUp();
        Destroy(owner);
    });
}

} // namespace zorbel
