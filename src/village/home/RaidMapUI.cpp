/*
 * Fills the map's village page and loads the raid scene. Show decides from the raid switch and the
 * unlocked level whether the page is locked, then sets the board, its message and the village
 * name. After that the name follows QelSetting's name event until the component is destroyed.
 */
#include "village/home/RaidMapUI.h"

#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/QelLoading.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

COMPONENT(RaidMapUI);
COMPONENT(RaidButton);

bool RaidMapUI::IsLocked() {
    return !QelFireConfig::ENABLE_RAID() || UnlockManager::MaxLevelUnlocked() < UnlockManager::RAID_UNLOCK_LEVEL;
}

std::string RaidMapUI::UnlockText() {
    // The switch is tested before the level: while raids are off, no level opens the page, so
    // naming one would promise too much.
    if (!QelFireConfig::ENABLE_RAID())
        return TextStrings::Get(TextId::ID_COMING_SOON);
    return TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, UnlockManager::RAID_UNLOCK_LEVEL);
}

void RaidMapUI::OnStart() {
    QelSetting::OnAvtaarNameUpdate.AddOnce(this, &RaidMapUI::OnName);
}

void RaidMapUI::OnDestroy() {
    QelSetting::OnAvtaarNameUpdate.Remove(this, &RaidMapUI::OnName);
}

void RaidMapUI::Show() {
    panel->SetActive(true);
    const bool locked = IsLocked();
    lockedUI->SetActive(locked);
    nameBoard->SetActive(locked);
    if (enterBtn)
        enterBtn->SetActive(false);
    unlockTxt->Set(UnlockText());
    // Calls the event's handler directly, since the board needs a name even when no name change
    // has been raised.
    OnName(QelSetting::Instance()->userSetting.GetAvtaarName());
}

void RaidMapUI::Hide() {
    panel->SetActive(false);
}

void RaidMapUI::OnName(const std::string& name) {
    playerName->Set(RaidManager::VillageOf(name));
}

void RaidMapUI::OnEnterBtnClick() {
    // Only an entry during the map's raid tutorial is reported; the scene loads either way.
    if (MapUI_FTUE::IsRaidTutorialActive())
        QelGoogleAnalytics::Client()->SendEventHit("Raid_V1", "RaidFirstTimeEnter",
                                                   QelExtensions::ToLevelString(UnlockManager::MaxLevelUnlocked()));
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::RAID);
}

void RaidButton::OnClick() {
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::RAID);
}

} // namespace zorbel
