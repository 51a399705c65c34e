#pragma once

#include "events/short/ShortEventRecord.h"
#include "foundation/QelSingleton.h"

#include <optional>

namespace zorbel {

/// The happy hour: for twenty minutes a won level puts twice its gems into the gem piggy bank, and the win screen
/// offers no multiplier. It starts with its intro on a map visit, when the short rotation gives it its turn and the
/// piggy bank and its lesson have been seen.
class HappyHourManager : public QelSingleton<HappyHourManager> {
public:
    static constexpr float EVENT_TIME_IN_MINUTES = 20;
    static constexpr const char* PP_EVENT_DATA_KEY = "HappyHourManager.EventData";

    std::optional<HappyHourEvent> EventData;

    bool IsEventLive() const { return EventData && EventData->IsLive(); }
    bool CanShowEventUnlockPopUp() const;
    void ShowEventStartPopUp();
    void ShowEventPopUp();
    TimeSpan GetTimeRemaining() const { return EventData ? EventData->Remaining() : TimeSpan::Zero(); }
    /// In the last ten minutes, or once over.
    bool CanRate() const;
    void FinishEvent();

    void Init() override;
    void Save() override;
};

} // namespace zorbel
