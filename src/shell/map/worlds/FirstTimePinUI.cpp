/*
 * Whether the note shows is worked out afresh each time the component is enabled, from the level,
 * the player's progress and whether that level was played before.
 */
#include "shell/map/worlds/FirstTimePinUI.h"

#include "foundation/Constants.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(FirstTimePinUI);

bool FirstPinMessageHandler::CanShowFirstPinInfo(bool isOnMap) {
    return !LevelPlayerPrefs::IsLevelPreviouslyPlayed(isOnMap);
}

void FirstTimePinUI::OnEnable() {
    const int level = isOnMap ? LevelSelectController::QueuedLevel : GlobalData::Level;
    // With 12 as the highest unlocked level, an unplayed 12 shows the note, while a replay of 11
    // does not.
    const bool shown = level == UnlockManager::MaxLevelUnlocked() &&
                       FirstPinMessageHandler::CanShowFirstPinInfo(isOnMap) && !Constants::Levels::IsMenu();
    firstTimeGoldPinMessageContainer->SetActive(shown);
    // The image on this object is optional and follows the container, so no empty backdrop stays
    // behind.
    if (const auto image = GetComponent<Image>())
        image->SetEnabled(shown);
    if (firstPinLossMessage)
        firstPinLossMessage->Set(TextStrings::Get(TextId::ID_GOLD_PIN__LOSS_MESSAGE));
    // A hidden note keeps its old number, which is replaced before it shows again.
    if (shown)
        levelNumber->Set(std::to_string(level));
}

} // namespace zorbel
