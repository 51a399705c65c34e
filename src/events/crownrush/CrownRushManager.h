#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

#include <vector>

namespace zorbel {

/// The crown rush, in which a streak of first-try wins earns boosts at the start of the next level.
// TODO(events): the event and its streak. Until then it stays locked.
class CrownRushManager : public QelSingleton<CrownRushManager> {
public:
    int CrownRushCurrentStreak = 0;

    bool IsUnlocked() const { return false; }
    bool IsLive() const { return false; }
    bool IsStreakAvailable() const { return false; }
    std::vector<BoostType> GetBoostForCurrentLevel() const { return {}; }
    /// The streak, or -1 while the event is not live.
    int GetCurrentCrownLevel() const { return -1; }

    void CrownRushLevelUP() {}
    void Reset() {}

    bool CanShowCrownRushInfo() const { return false; }
    void PopUpShownForStreakChange() {}
};

} // namespace zorbel
