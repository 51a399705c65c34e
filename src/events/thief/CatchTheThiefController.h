#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

namespace zorbel {

/// Catch the thief: a race up the map to the level on which he sleeps.
// TODO(events): the event. Until then there is no thief.
class CatchTheThiefController : public QelSingletonUpdater<CatchTheThiefController> {
public:
    /// Raised when the thief's jump up the map begins.
    static inline Event<> EventStarted;

    bool IsEventLive() const { return false; }
    /// The run is live and its jump has been shown.
    bool IsEventIntroShown() const { return false; }
    /// Until the thief wakes; zero without a run.
    TimeSpan GetTimeRemaining() const { return {}; }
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
