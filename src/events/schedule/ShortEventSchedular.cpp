/*
 * Runs one rotation for the short events on a single timer that covers both an event and the rest
 * after it. CanScheduleThisEvent draws when the way is free and answers whether the asking event
 * is the one drawn; ScheduleEvent then clears the draw and starts the timer. The current draw and
 * the last place are kept in prefs, the forced choice only in static state. Initialize should run
 * before the first question, as it reads the stored draw back.
 */
#include "events/schedule/ShortEventSchedular.h"

#include "events/EventTable.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

#include <algorithm>

namespace zorbel {
namespace {

using ShortEvents = ShortEventSchedular::ShortEvents;

/// A free booster is followed by a long rest.
constexpr float FREE_BOOSTER_REST_MINUTES = 720;
/// At start-up a rest with less than this left is ended.
constexpr double SHORTEST_KEPT_REST_SECONDS = 900;

QelEventManager& Timers() {
    return *QelEventManager::Instance();
}

void StoreCurrentEvent() {
    Prefs::SetInt(ShortEventSchedular::PP_CURRENT_EVENT, static_cast<int>(ShortEventSchedular::CurrentEvent));
}

bool IsShort(const EventDescriptor& event) {
    return event.shortEvent != ShortEvents::None;
}

/// The short events in their places in one of the lists that go through them.
std::vector<const EventDescriptor*> InPlaces(int EventDescriptor::* place) {
    // The member pointer picks the field to order by, so the rotation and the live test share this
    // one helper.
    return EventTable::InPlaces(IsShort, [place](const EventDescriptor& event) { return event.*place; });
}

std::vector<ShortEvents> Rotation() {
    std::vector<ShortEvents> events;
    for (const EventDescriptor* event : InPlaces(&EventDescriptor::rotationPlace))
        events.push_back(event->shortEvent);
    return events;
}

} // namespace

const std::vector<ShortEvents> ShortEventSchedular::Events = Rotation();

// The tests that can refuse stand before UpdateEvent, which stores a new place in the rotation
// when it draws. A forced event passes the live test, but not the level or the timer.
bool ShortEventSchedular::CanScheduleThisEvent(ShortEvents gEvent) {
    if (UnlockManager::MaxLevelUnlocked() < UNLOCK_LEVEL)
        return false;
    if (ForcedEvent == ShortEvents::None && IsPendingEvents()) {
        Log::Info("there is pending event");
        return false;
    }
    if (!IsEventEnd()) {
        Log::Info("old event on going");
        return false;
    }
    UpdateEvent();
    return gEvent == CurrentEvent;
}

void ShortEventSchedular::ScheduleEvent(ShortEvents gEvent, float durationInMin) {
    if (!IsEventEnd()) {
        Log::Info("Scheduling Event {} but last event {} is not complete", EnumName(gEvent), EnumName(CurrentEvent));
        return;
    }
    // When nothing is drawn yet this draws, so the check below has an event to compare with.
    UpdateEvent();
    if (CurrentEvent != ShortEvents::None && CurrentEvent != gEvent) {
        Log::Info("Scheduling Event {} but expected event is {}", EnumName(gEvent), EnumName(CurrentEvent));
        return;
    }
    // Both are cleared, so a forced event has one turn and the rotation then goes on.
    CurrentEvent = ShortEvents::None;
    ForcedEvent = ShortEvents::None;
    StoreCurrentEvent();
    // A free booster of 15 minutes holds the timer for (15 + 720 + 15) * 60 = 45000 seconds, a
    // happy hour of 20 minutes for (20 + 15) * 60 = 2100.
    const float minutes =
        gEvent == ShortEvents::FreeBooster ? durationInMin + FREE_BOOSTER_REST_MINUTES : durationInMin;
    // Registered anew each time, so that each rest has its own length.
    if (Timers().IsEventExist(EVENT_CURRENT_GAME_EVENT))
        Timers().RemoveEvents(EVENT_CURRENT_GAME_EVENT);
    Timers().ResetRegisterEvent(EVENT_CURRENT_GAME_EVENT, (minutes + TIME_GAP_IN_MIN) * 60);
}

bool ShortEventSchedular::IsPendingEvents() {
    // The list is built once; whether an event is live is asked anew at each call.
    static const auto asked = InPlaces(&EventDescriptor::liveTestPlace);
    return std::ranges::any_of(asked, [](const EventDescriptor* event) { return event->isLive(); });
}

bool ShortEventSchedular::IsEventEnd() {
    return Timers().IsReady(EVENT_CURRENT_GAME_EVENT, true);
}

// Only an empty draw is filled. A forced event goes around SetUpEvent, so the stored last place
// does not change.
void ShortEventSchedular::UpdateEvent() {
    if (CurrentEvent != ShortEvents::None)
        return;
    if (ForcedEvent == ShortEvents::None) {
        SetUpEvent();
        return;
    }
    CurrentEvent = ForcedEvent;
    StoreCurrentEvent();
}

void ShortEventSchedular::SetUpEvent() {
    // The last event's place in the list; one outside it is damaged, and the list starts again.
    const auto last = Prefs::GetLongWithin(PP_LAST_EVENT, -1, static_cast<std::int64_t>(Events.size()) - 1, -1);
    // With three events, last place 2 gives 3 % 3 = 0 and the round starts over. With nothing
    // stored, -1 + 1 = 0 is the first event.
    const int index = static_cast<int>(last + 1) % static_cast<int>(Events.size());
    CurrentEvent = Events[index];
    Prefs::SetInt(PP_LAST_EVENT, index);
    StoreCurrentEvent();
}

TimeSpan ShortEventSchedular::GetTimeRemaining() {
    // Without a timer the answer is an empty span, which Initialize treats like a rest that is
    // nearly over.
    if (!Timers().IsEventExist(EVENT_CURRENT_GAME_EVENT))
        return {};
    return Timers().GetTimeRemaining(EVENT_CURRENT_GAME_EVENT);
}

void ShortEventSchedular::ResetEvent() {
    if (Timers().IsEventExist(EVENT_CURRENT_GAME_EVENT) && !IsEventEnd())
        Timers().ResetEventTo(EVENT_CURRENT_GAME_EVENT, 0, UnbiasedTime::UtcNow());
    CurrentEvent = ShortEvents::None;
}

void ShortEventSchedular::Initialize() {
    CurrentEvent = static_cast<ShortEvents>(Prefs::GetInt(PP_CURRENT_EVENT, 0));
    // A rest with 600 seconds left is ended, one with 1200 is kept, and one with exactly 900 is
    // kept too.
    if (GetTimeRemaining().TotalSeconds() < SHORTEST_KEPT_REST_SECONDS)
        ResetEvent();
}

// Freeing the timer alone would leave a running event live, so each short event's run is ended as
// well. The choice is set last and is picked up by the next UpdateEvent.
void ShortEventSchedular::SetForcedEvent(ShortEvents gameEvents) {
    ResetEvent();
    static const auto ended = InPlaces(&EventDescriptor::rotationPlace);
    for (const EventDescriptor* event : ended)
        event->endRun();
    ForcedEvent = gameEvents;
}

} // namespace zorbel
