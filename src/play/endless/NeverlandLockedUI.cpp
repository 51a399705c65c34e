/*
 * Shows the level that opens the endless mode, and keeps the map from scrolling while its endless
 * panel is active.
 */
#include "play/endless/NeverlandLockedUI.h"

#include "foundation/ui/text/QelText.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Log.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/TouchScroller.h"

namespace zorbel {

COMPONENT(NeverlandLockedUI);

void NeverlandLockedUI::Show() {
    Owner().SetActive(true);
    unlockTxt->Set(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, UnlockManager::NEVERLAND_LEVEL));
}

void NeverlandLockedUI::OnFrame() {
    // Repeated each frame, so scrolling goes off again if something else turns it on meanwhile.
    if (MapUI::HasInstance() && MapUI::Instance()->IsNeverlandUIActive())
        TouchScroller::Enabled = false;
}

void NeverlandLockedUI::OnDisable() {
    // Hide deactivates the owner and so ends up here; without this the map would stay stuck.
    TouchScroller::Enabled = true;
}

} // namespace zorbel
