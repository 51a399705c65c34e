#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Build-o-clock, in which first-try wins earn golden pins and tiers of rewards.
// TODO(events): the event. Until then it never starts.
class BuildOClockManager : public QelSingleton<BuildOClockManager> {
public:
    bool IsEventLive() const { return false; }
    /// Opens the pop-up that is due, and answers whether there was one.
    bool ShowingAnyPopup() { return false; }
    void IncrementTotalGoldPins() {}
};

} // namespace zorbel
