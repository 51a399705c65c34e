#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

#include <optional>

namespace zorbel {

/// The look of a run: a house that is built, or pins that are pressed into the map.
ENUM(BuildOClockThemeType, Building, Map);

/// One run of build-o-clock.
struct BuildOClockEvent {
    bool IsIntroShown = false;
    bool IsEventEndNotified = false;
    BuildOClockThemeType Theme = BuildOClockThemeType::Map;
};

/// Build-o-clock, in which first-try wins earn golden pins and tiers of rewards.
// TODO(events): the event. Until then it never starts.
class BuildOClockManager : public QelSingleton<BuildOClockManager> {
public:
    /// The current or last run.
    std::optional<BuildOClockEvent> EventData;

    bool IsEventLive() const { return false; }
    /// Until the run ends; zero while none is live.
    TimeSpan GetTimeRemaining() const { return {}; }
    bool IsBuildingTheme() const { return EventData && EventData->Theme == BuildOClockThemeType::Building; }
    /// Marks the end of the run, so that the next may be offered.
    void FinishEvent() {}
    /// Opens the pop-up that is due, and answers whether there was one.
    bool ShowingAnyPopup() { return false; }
    void IncrementTotalGoldPins() {}
};

} // namespace zorbel
