/*
 * Turns a tap into ShowPanel for the map page, unless the FTUE, the raid tutorial or a reward is
 * in progress. The back key goes one of two ways by the strip's current page: on a side page the
 * base class handles it, and on the map page both IsReachable and Escaped defer to QuitGame.
 */
#include "shell/map/scroll/GoToMapBtn.h"

#include "play/endless/NRewardManager.h"
#include "shell/dialogs/QuitGame.h"
#include "shell/map/MapUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "shell/map/scroll/ScrollController.h"

namespace zorbel {

COMPONENT(GoToMapBtn);

void GoToMapBtn::OnClick() {
    QelButtonInteractable::OnClick();
    const bool openingReward = NRewardManager::HasInstance() && NRewardManager::Instance()->IsRewardInProgress();
    if (MapUI_FTUE::IsFTUEFinished && !MapUI_FTUE::IsRaidTutorialActive() && !openingReward)
        MapUI::Instance()->scrollButtonGroup->ShowPanel(MapUI::Screen::MAP);
}

namespace {

// False while no MapUI exists, so the key then goes to the base class.
bool IsOnTheMapPage() {
    return MapUI::HasInstance() &&
           MapUI::Instance()->scrollController->CurrentIndex() == static_cast<int>(MapUI::Screen::MAP);
}

} // namespace

bool GoToMapBtn::IsReachable() const {
    if (!IsOnTheMapPage())
        return QelEscapeButton::IsReachable();
    const auto quit = SceneObject::FindComponent<QuitGame>();
    return quit && quit->IsReachable();
}

void GoToMapBtn::Escaped() {
    if (!IsOnTheMapPage()) {
        QelEscapeButton::Escaped();
        return;
    }
    if (const auto quit = SceneObject::FindComponent<QuitGame>())
        quit->Close();
}

} // namespace zorbel
