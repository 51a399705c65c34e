/*
 * Opens a pop-up through PopupCanvas when its button is tapped. OnClick lets the base button react
 * first, then asks IsTapDisabled, which applies one set of rules on the map and another in the
 * game. A tap that passes is reported, if it is for the settings, and then handed on.
 */
#include "shell/PopupTypeButton.h"

#include "foundation/Constants.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "story/lantern/LanternHandler.h"

namespace zorbel {
namespace {

using PopupType = PopupCanvas::PopupType;

// An unfinished MapUI_FTUE or a waiting bubble chest reward blocks every type. An active raid UI
// blocks only the settings, and the ad pop-up only the shop, so a profile button still works
// during either.
bool IsMapBusy(PopupType type) {
    return !MapUI_FTUE::IsFTUEFinished || (type == PopupType::SETTING && MapUI::Instance()->IsRaidUIActive()) ||
           LevelSelectController::BubbleChestRewardAvailable ||
           (type == PopupType::DIAMOND_SHOP && ShowAdPopup::HasInstance() &&
            !ShowAdPopup::Instance()->CanMoveLevelIndicator());
}

void ReportSettingsTap() {
    if (Constants::Levels::IsMap())
        QelGoogleAnalytics::Instance()->SendEventHit("MapButton", "Header", "Setting");
    else
        QelGoogleAnalytics::Instance()->SendEventHit("Button", "Settings", "SettingButtonClicked");
}

} // namespace

COMPONENT(PopupTypeButton);

void PopupTypeButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (IsTapDisabled())
        return;
    // Reported after the test above, so blocked taps are not counted.
    if (myType == PopupType::SETTING)
        ReportSettingsTap();
    if (PopupCanvas::HasInstance())
        PopupCanvas::Instance()->Show(myType, "", pivot, true);
}

bool PopupTypeButton::IsTapDisabled() const {
    if (Constants::Levels::IsMap())
        return IsMapBusy(myType);
    // In a scene that is neither map nor game, no tap is disabled.
    return Constants::Levels::IsGame() && LanternHandler::HasInstance() && LanternHandler::Instance()->IsTutorialActive;
}

} // namespace zorbel
