/*
 * Adds to the usual click handling a switch to the map panel, which is refused during the first
 * lessons, the raid tutorial or a running reward.
 */
#include "shell/map/GoToMapBtn.h"

#include "play/endless/NRewardManager.h"
#include "shell/map/MapUI.h"
#include "shell/map/MapUI_FTUE.h"
#include "shell/map/ScrollButtonGroup.h"

namespace zorbel {

COMPONENT(GoToMapBtn);

void GoToMapBtn::OnClick() {
    QelButtonInteractable::OnClick();
    // Without a reward manager no reward can be running.
    const bool openingReward = NRewardManager::HasInstance() && NRewardManager::Instance()->IsRewardInProgress();
    if (MapUI_FTUE::IsFTUEFinished && !MapUI_FTUE::IsRaidTutorialActive() && !openingReward)
        MapUI::Instance()->scrollButtonGroup->ShowPanel(MapUI::Screen::MAP);
}

} // namespace zorbel
