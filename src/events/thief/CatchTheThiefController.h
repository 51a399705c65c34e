#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Catch the thief: a race up the map to the level on which he sleeps.
// TODO(events): the event. Until then there is no thief.
class CatchTheThiefController : public QelSingletonUpdater<CatchTheThiefController> {
public:
    bool IsEventLive() const { return false; }
    /// -1 when there is no thief.
    int GetTargetLevel() const { return -1; }
    bool IsRewardReady() const { return false; }
    bool IsRewardGiven() const { return false; }

    /// Opens the pop-up that is due, and answers whether there was one.
    bool CanShowAnyPopUp() { return false; }
    void ShowEventInfoPopUp() {}
    void OpenBox() {}
};

} // namespace zorbel
