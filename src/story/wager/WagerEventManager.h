#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

#include <optional>

namespace zorbel {

/// One run of the wager.
struct WagerEventData {
    /// From 1; above `MaxLevel` when the whole series is won.
    int CurrentLevel = 1;
    int MaxLevel = 3;
    bool EndPopupShown = false;

    bool IsLive() const { return false; }
};

/// The weekend wager event.
// TODO(story): the event's runs. Until then none starts and no level is a wager level.
class WagerEventManager : public QelSingleton<WagerEventManager> {
public:
    static inline bool IsWagerLevel = false;

    std::optional<WagerEventData> EventData;

    bool IsEventLive() const { return EventData && EventData->IsLive() && !EventData->EndPopupShown; }
    /// Until the run ends; zero without one.
    TimeSpan GetTimeRemaining() const { return {}; }
    bool CanStartEvent() { return false; }
    void ShowEventStartPopUp() {}
    void ShowEventPopUp() {}
    void MarkLevelComplete() {}
    void MarkLevelLost() {}
};

} // namespace zorbel
