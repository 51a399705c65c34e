/*
 * A tap is checked against the player's progress and the state of the map before it opens the
 * thank-you dialog.
 */
#include "shell/map/worlds/ComingSoonButton.h"

#include "foundation/QelLog.h"
#include "foundation/ui/dialogs/QelDialogUI.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"

namespace zorbel {

COMPONENT(ComingSoonButton);

// Checks nothing itself, so other callers must decide when it fits.
void ComingSoonButton::ShowComingSoonDialog() {
    QelLog::Info("all levels completed, new levels coming soon");
    QelDialog::Instance()->Show({
        .text = TextStrings::Get(TextId::ID_ALL_LEVELS_COMPLETED),
        .title = TextStrings::Get(TextId::ID_THANK_YOU) + "!",
        .icon = SpriteLoader::Instance()->others.comingSoon,
    });
}

void ComingSoonButton::OnClick() {
    // Stands before the base class's `OnClick()`, so an ignored tap skips that too. Where no
    // `MapUI` exists, only the progress counts.
    if (UnlockManager::MaxLevelUnlocked() < LevelSelectController::MAXLEVEL ||
        (MapUI::HasInstance() && !MapUI::Instance()->IsMapUIActive()))
        return;
    QelButtonInteractable::OnClick();
    ShowComingSoonDialog();
}

} // namespace zorbel
