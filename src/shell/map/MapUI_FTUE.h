#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The first-time tours of the map.
class MapUI_FTUE : public QelSingletonScene<MapUI_FTUE> {
public:
    /// False while a tour holds the map.
    static inline bool IsFTUEFinished = true;

    bool CanStartFTUE() { return IsFTUEFinished = true, false; }
    bool CanShowRaidUnlock() { return IsFTUEFinished = true, false; }
    void RaidUnlocked() {}
    static bool IsRaidTutorialActive() { return false; }
};

} // namespace zorbel
