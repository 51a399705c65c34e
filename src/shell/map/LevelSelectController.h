#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The controller of the world map, and the state that travels between the map and the levels.
class LevelSelectController : public QelSingletonScene<LevelSelectController> {
public:
    /// The level that the pre-level pop-up is for.
    static inline int QueuedLevel = 0;
    /// The level that the last win unlocked.
    static inline int NewUnlockedLevel = 0;
    static inline bool UsingLevelUp = false, IsSecondWitchAttack = false;
    static inline bool NeedUpdateMoveSquirrelIcon = false, NewLevelRewardRecieved = false;
    static inline bool NeedShowLevelsComplete = false;
    static inline int LastVisit = -1;
    static inline bool HasAnyExtraWorldToLoad = true;
    static inline bool BubbleChestRewardAvailable = false;
};

} // namespace zorbel
