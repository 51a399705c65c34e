#pragma once

#include "events/short/ShortEventRecord.h"
#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

#include <optional>

namespace zorbel {

/// The free booster: for fifteen minutes the first waiting bubble of each level is a boost. It starts with its intro on
/// a map visit, when the short rotation gives it its turn.
class FreeBoosterEventManager : public QelSingleton<FreeBoosterEventManager> {
public:
    static constexpr float EVENT_TIME_IN_MINUTES = 15;
    static constexpr const char* PP_EVENT_DATA_KEY = "FreeBoosterEventManager.EventData";

    std::optional<FreeBoosterEvent> EventData;

    bool IsEventLive() const { return EventData && EventData->IsLive(); }
    bool CanShowEventUnlockPopUp() const;
    void ShowEventStartPopUp();
    void ShowEventPopUp();
    TimeSpan GetTimeRemaining() const { return EventData ? EventData->Remaining() : TimeSpan::Zero(); }
    /// In the last seven and a half minutes, or once over.
    bool CanRate() const;
    void FinishEvent();
    /// The boost of a level's first waiting bubble: magic or bomb, and the fireball in the level that brings it.
    BoostType GetFreeBooster() const;

    void Init() override;
    void Save() override;
};

} // namespace zorbel
