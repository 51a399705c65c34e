/*
 * Puts the tale's screen layer and pop-ups under one parent, and passes launch and exit on to
 * LoveTaleHandler. InitilizationUI chooses between the ordinary map and the tale by
 * loveTaleInProgress, and the pop-ups all go through Open. The handler's playPopupEnable is shared
 * state that admits one play pop-up at a time.
 */
#include "story/lovetale/LoveTaleMapUIHandler.h"

#include "foundation/utility/QelExtensions.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTalePopups.h"

namespace zorbel {

COMPONENT(LoveTaleMapUIHandler);

void LoveTaleMapUIHandler::InitilizationUI() {
    const bool inTale = LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress;
    if (inTale) {
        const auto layer = Instantiate(loveTaleUI, parent);
        layer->SetActive(true);
        // Left set from before, the flag would make ShowPlayPopup turn every request away.
        LoveTaleHandler::Instance()->playPopupEnable = false;
    }
    for (const auto& object : objectsToHide)
        object->SetActive(LoveTaleHandler::HasInstance() && !inTale);
    RayCastBlocker(false);
}

void LoveTaleMapUIHandler::LaunchLoveTale() {
    // Only sets flags: the map is marked for loading and the tale as in progress.
    LoveTaleHandler::Instance()->SetMapRequest(true);
}

void LoveTaleMapUIHandler::ExitLoveTale() {
    LoveTaleHandler::Instance()->ExitLoveTale();
}

// The result may be null, so callers that use the copy must test it.
Ref<SceneObject> LoveTaleMapUIHandler::Open(const char* name) {
    const auto original = QelAssetBundleManager::Instance()->GetLoveTalesPopup(name);
    const auto copy = QelExtensions::OpenUnder(original, parent);
    if (copy)
        copy->name = name;
    return copy;
}

void LoveTaleMapUIHandler::ShowInfoPopup() {
    Open(LOVETALE_INFO_POPUP);
}

void LoveTaleMapUIHandler::ShowLoveTaleClearPopup() {
    Open(LOVETALE_CLEAR_POPUP);
}

void LoveTaleMapUIHandler::ShowRestartPopup() {
    Open(LOVETALE_RESTART_POPUP);
}

void LoveTaleMapUIHandler::ShowPlayPopup(int levelNumber) {
    const auto tale = LoveTaleHandler::Instance();
    if (tale->playPopupEnable)
        return;
    // Set before opening, and taken back below if the pop-up or its component is missing;
    // otherwise a failed opening would block later ones.
    tale->playPopupEnable = true;
    const auto popup = Open(LOVETALE_PLAY_POPUP);
    if (const auto view = popup ? popup->GetComponent<LoveTalePreLevelPopup>() : nullptr)
        view->Setup(levelNumber);
    else
        tale->playPopupEnable = false;
}

void LoveTaleMapUIHandler::RayCastBlocker(bool on) {
    rayCastBlocker->SetActive(on);
}

} // namespace zorbel
