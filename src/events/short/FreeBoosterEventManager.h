#pragma once

#include "events/short/ShortEventRun.h"
#include "gamedata/inventory/BoostType.h"

namespace zorbel {

/// The free booster: for fifteen minutes the first waiting bubble of each level is a boost. It starts with its intro on
/// a map visit, when the short rotation gives it its turn. It is rated in its last seven and a half minutes.
class FreeBoosterEventManager : public ShortEventRun<FreeBoosterEventManager> {
public:
    static constexpr float EVENT_TIME_IN_MINUTES = 15;
    static constexpr double RATING_MINUTES = 7.5;
    static constexpr const char* PP_EVENT_DATA_KEY = "FreeBoosterEventManager.EventData";
    static constexpr auto EVENT = ShortEventSchedular::ShortEvents::FreeBooster;

    bool CanShowEventUnlockPopUp() const;
    void ShowEventPopUp();
    /// The boost of a level's first waiting bubble: magic or bomb, and the fireball in the level that brings it.
    BoostType GetFreeBooster() const;
};

} // namespace zorbel
