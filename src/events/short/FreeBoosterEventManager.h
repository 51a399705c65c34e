#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

namespace zorbel {

/// The short event in which every level starts with a free boost.
// TODO(events): the event. Until then it never starts.
class FreeBoosterEventManager : public QelSingleton<FreeBoosterEventManager> {
public:
    bool IsEventLive() const { return false; }
    bool CanShowEventUnlockPopUp() const { return false; }
    void ShowEventStartPopUp() {}
    BoostType GetFreeBooster() const { return BoostType::None; }
};

} // namespace zorbel
