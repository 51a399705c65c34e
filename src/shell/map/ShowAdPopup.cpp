/*
 * Holds back the automatic pop-ups until the map is ready for them. It raises AutoPopUpsFinish
 * with false at the start, waits in turn for the item effects, the tours and the map page, and
 * then raises it with true.
 */
#include "shell/map/ShowAdPopup.h"

#include "shell/map/ItemEffectManager.h"
#include "shell/map/MapUI.h"
#include "shell/map/MapUI_FTUE.h"

#include <memory>

namespace zorbel {

COMPONENT(ShowAdPopup);

void ShowAdPopup::OnStart() {
    AutoPopUpsFinish.Raise(false);
    StartRoutine(Run());
}

Routine ShowAdPopup::Run() {
    // The tabs listen from their own start.
    co_await NextFrame();
    // The routine and the callback share this flag; without an effect manager it starts false and
    // the wait ends at once.
    const auto flying = std::make_shared<bool>(ItemEffectManager::HasInstance());
    if (*flying)
        ItemEffectManager::Instance()->Play([flying] { *flying = false; });
    co_await While([flying] { return *flying; });
    if (MapUI_FTUE::HasInstance()) {
        const auto tours = MapUI_FTUE::Instance();
        if (tours->CanStartFTUE())
            co_await Until([] { return MapUI_FTUE::IsFTUEFinished; });
        if (tours->CanShowRaidUnlock()) {
            tours->RaidUnlocked();
            co_await Until([] { return MapUI_FTUE::IsFTUEFinished; });
        }
    }
    co_await Until([] { return !MapUI::HasInstance() || MapUI::Instance()->IsMapUIActive(); });
    AutoPopUpsFinish.Raise(true);
}

} // namespace zorbel
