#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

#include <vector>

namespace zorbel {

/// Lets the three short events take turns, always power-up rush, happy hour, free booster, with a rest between them:
/// after each, a slot of its minutes and a quarter of an hour must run out before the next may start, and after a free
/// booster another twelve hours. The managers ask it; it never starts an event itself.
class ShortEventSchedular {
public:
    MEMBER_ENUM(ShortEvents, None, PowerupRush, HappyHour, FreeBooster);

    static constexpr const char* PP_CURRENT_EVENT = "ShortEventSchedular.PP_CurrentEvent";
    static constexpr const char* PP_LAST_EVENT = "ShortEventSchedular.PP_LastEvent";
    static constexpr const char* EVENT_CURRENT_GAME_EVENT = "ShortEventSchedular.Event_CurrentShortEvent";
    static constexpr float TIME_GAP_IN_MIN = 15;
    static constexpr int UNLOCK_LEVEL = 25;
    /// The rotation, from the events' places in it.
    static const std::vector<ShortEvents> Events;

    static inline ShortEvents CurrentEvent = ShortEvents::None;
    /// A tester's choice, kept in memory only.
    static inline ShortEvents ForcedEvent = ShortEvents::None;

    static bool CanScheduleThisEvent(ShortEvents gEvent);
    /// The event has just started, for that many minutes.
    static void ScheduleEvent(ShortEvents gEvent, float durationInMin);
    static bool IsPendingEvents();
    static bool IsEventEnd();
    static void UpdateEvent();
    static void SetUpEvent();
    static TimeSpan GetTimeRemaining();
    static void ResetEvent();
    /// At start-up. A rest with less than a quarter of an hour left ends at once.
    static void Initialize();
    /// Ends the three events, so that the chosen one comes next.
    static void SetForcedEvent(ShortEvents gameEvents);
};

} // namespace zorbel
