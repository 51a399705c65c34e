#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include <string_view>
#include <vector>

namespace zorbel {

/// Lets the map's four timed events run one at a time, in a fixed rotation, through one timed slot. When the slot has
/// run out and no event is live it draws the next event, and only that event's manager may then start it; starting it
/// restarts the slot. Two events are rare, drawn only once a gate of some days has run out and from level 51; two are
/// common, from level 24. It never starts an event itself: the managers ask it at their own moments. Switched off
/// remotely, it answers every question with yes and each manager follows rules of its own.
class EventScheduler {
public:
    MEMBER_ENUM(GameEvents, None, KeyRush, BuildORama, CatchTheThief, CoinBonanza);

    static constexpr const char* PP_CURRENT_EVENT = "PP_CurrentEvent";
    static constexpr const char* PP_LAST_RARE_EVENT = "PP_LastRareEvent";
    static constexpr const char* PP_LAST_COMMON_EVENT = "PP_LastCommonEvent";
    static constexpr const char* EVENT_NEXT_RARE_GAME_EVENT = "Event_NextRareGameEvent";
    static constexpr const char* EVENT_CURRENT_GAME_EVENT = "Event_CurrentGameEvent";
    static constexpr int RARE_EVENT_UNLOCK_LEVEL = 51;
    static constexpr int COMMON_EVENT_UNLOCK_LEVEL = 24;
    /// The two rounds of the rotation, each drawn in its order, from the events' places in them; either may be of any
    /// length.
    static const std::vector<GameEvents> RareEvents, CommonEvents;

    /// Drawn and allowed to start now; none while an event runs and while nothing is drawn.
    static inline GameEvents CurrentEvent = GameEvents::None;
    /// A tester's choice, kept in memory only.
    static inline GameEvents ForcedEvent = GameEvents::None;

    static bool IsActive();
    /// Any of the four events is live, asked in the events' places. Each manager is made when asked, so that one not
    /// created yet still counts.
    static bool PendingEvents();
    static bool CanScheduleThisEvent(GameEvents gEvent);
    /// The manager of the event has just started it.
    static void ScheduleEvent(GameEvents gEvent, float durationInHours);
    /// The slot has run out, or never started.
    static bool IsEventEnd();
    /// Makes sure an event is drawn.
    static void UpdateEvent();
    /// Draws the next event of the rotation.
    static void SetUpEvent();
    static void Initialize();
    static TimeSpan GetTimeRemaining();
    /// Lengthens the slot to these hours, its end counted on from where it stood.
    static void UpdateEventTime(int hours);
    static void UpdateEventEndTime(bool add, int hours);
    /// Ends the slot now and forgets the draw.
    static void ResetEvent();
    static void SetForcedEvent(GameEvents gameEvents);
    /// One of `RareEvents`.
    static bool IsRareEvent(GameEvents gEvent);
    /// Writes nothing.
    static void Print(std::string_view /*text*/) {}
};

} // namespace zorbel
