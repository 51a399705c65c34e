#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

#include <vector>

namespace zorbel {

/// The crown rush, in which a streak of first-try wins earns boosts at the start of the next level.
class CrownRushManager : public QelSingleton<CrownRushManager> {
public:
    // TODO(events): the event and its streak. Until then it is never live.
    bool IsStreakAvailable() const { return false; }
    std::vector<BoostType> GetBoostForCurrentLevel() const { return {}; }
    /// The streak, or -1 while the event is not live.
    int GetCurrentCrownLevel() const { return -1; }
};

} // namespace zorbel
