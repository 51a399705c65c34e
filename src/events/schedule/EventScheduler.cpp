/*
 * Keeps the rotation in static state, in prefs and on two named timers, one for the current slot
 * and one for the rare gate. A manager asks CanScheduleThisEvent, which may draw through
 * UpdateEvent and SetUpEvent, and then reports its start to ScheduleEvent, which clears the draw
 * and restarts the slot. Between those two calls the draw stays the same, and Initialize reads it
 * back after a restart. SetForcedEvent ends the slot and puts its choice in place of the next
 * draw.
 */
#include "events/schedule/EventScheduler.h"

#include "events/EventTable.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <span>

namespace zorbel {
namespace {

using GameEvents = EventScheduler::GameEvents;

constexpr float SECONDS_PER_HOUR = 3600;
/// The rare gate is this many days long, plus the hours of the event that armed it.
constexpr int FEWEST_RARE_GAP_DAYS = 4, MOST_RARE_GAP_DAYS = 6;
constexpr float SLOT_GAP_MINUTES = 15;

QelEventManager& Timers() {
    return *QelEventManager::Instance();
}

void StoreCurrentEvent() {
    Prefs::SetInt(EventScheduler::PP_CURRENT_EVENT, static_cast<int>(EventScheduler::CurrentEvent));
}

/// Moves the slot's end by that many hours and sets its length, when there is a slot.
void MoveSlot(float lifeTimeSeconds, int hours) {
    const EventInfo* slot = Timers().GetEventLifeTime(EventScheduler::EVENT_CURRENT_GAME_EVENT);
    if (!slot)
        return;
    Timers().ResetEventTo(EventScheduler::EVENT_CURRENT_GAME_EVENT, lifeTimeSeconds, slot->nextHit.AddHours(hours));
}

std::vector<GameEvents> Round(EventRotation rotation) {
    std::vector<GameEvents> round;
    for (const EventDescriptor* event :
         EventTable::InPlaces([&](const EventDescriptor& event) { return event.rotation == rotation; },
                              [](const EventDescriptor& event) { return event.rotationPlace; }))
        round.push_back(event->mapEvent);
    return round;
}

} // namespace

const std::vector<GameEvents> EventScheduler::RareEvents = Round(EventRotation::Rare);
const std::vector<GameEvents> EventScheduler::CommonEvents = Round(EventRotation::Common);

bool EventScheduler::IsActive() {
    return QelFireConfig::USE_EVENT_SCHEDULER();
}

bool EventScheduler::PendingEvents() {
    static const auto asked = EventTable::InPlaces(
        [](const EventDescriptor& event) { return event.mapEvent != GameEvents::None && event.isLive; },
        [](const EventDescriptor& event) { return event.liveTestPlace; });
    // The search stops at the first live event, so the managers behind it are not asked.
    return std::ranges::any_of(asked, [](const EventDescriptor* event) { return event->isLive(); });
}

// The refusals come before the draw, because a draw moves the stored rotation on. A question
// refused for a live event, a low level or a running slot therefore costs no event its turn.
bool EventScheduler::CanScheduleThisEvent(GameEvents gEvent) {
    if (!IsActive())
        return true;
    // A forced event skips this test, but still needs its level and a free slot.
    if (ForcedEvent == GameEvents::None && PendingEvents())
        return false;
    const int unlockLevel = IsRareEvent(gEvent) ? RARE_EVENT_UNLOCK_LEVEL : COMMON_EVENT_UNLOCK_LEVEL;
    if (UnlockManager::MaxLevelUnlocked() < unlockLevel)
        return false;
    if (!IsEventEnd())
        return false;
    UpdateEvent();
    return gEvent == CurrentEvent;
}

void EventScheduler::ScheduleEvent(GameEvents gEvent, float durationInHours) {
    if (!IsEventEnd()) {
        Log::Info("Scheduling Event {} but last event {} is not complete", EnumName(gEvent), EnumName(CurrentEvent));
        return;
    }
    // Draws if nobody has asked yet, so that a start without a question before it is also held
    // against the rotation.
    UpdateEvent();
    if (CurrentEvent != GameEvents::None && CurrentEvent != gEvent) {
        Log::Info("Scheduling Event {} but expected event is {}", EnumName(gEvent), EnumName(CurrentEvent));
        return;
    }
    // Whichever event starts while the gate is missing or has run out arms it, a common one too.
    // With 4 days drawn and an event of 24 hours the gate lasts (96 + 24) * 3600 = 432000 seconds.
    if (!Timers().IsEventRegistered(EVENT_NEXT_RARE_GAME_EVENT) || Timers().IsReady(EVENT_NEXT_RARE_GAME_EVENT, true)) {
        const int days = Random::Range(FEWEST_RARE_GAP_DAYS, MOST_RARE_GAP_DAYS + 1);
        Timers().ResetRegisterEvent(EVENT_NEXT_RARE_GAME_EVENT,
                                    (static_cast<float>(days * 24) + durationInHours) * SECONDS_PER_HOUR);
    }
    // The turn is used up. With the draw cleared and stored as none, the next UpdateEvent moves on
    // to another place.
    CurrentEvent = GameEvents::None;
    ForcedEvent = GameEvents::None;
    StoreCurrentEvent();
    // The gap is part of the slot: an event of 2 hours gives (120 + 15) * 60 = 8100 seconds.
    Timers().ResetRegisterEvent(EVENT_CURRENT_GAME_EVENT, (durationInHours * 60 + SLOT_GAP_MINUTES) * 60);
}

bool EventScheduler::IsEventEnd() {
    return Timers().IsReady(EVENT_CURRENT_GAME_EVENT, true);
}

// A draw already made is kept, so repeated calls do not move the rotation. A forced event is
// stored as the current one, but leaves the last places alone, and the rotation later goes on from
// where it stood.
void EventScheduler::UpdateEvent() {
    if (CurrentEvent != GameEvents::None)
        return;
    if (ForcedEvent == GameEvents::None) {
        SetUpEvent();
        return;
    }
    CurrentEvent = ForcedEvent;
    StoreCurrentEvent();
}

void EventScheduler::SetUpEvent() {
    const bool rare = Timers().IsReady(EVENT_NEXT_RARE_GAME_EVENT, false) &&
                      LevelPlayerPrefs::GetMaxUnlockedLevel() >= RARE_EVENT_UNLOCK_LEVEL;
    // Spans of no fixed length, so that the two lists may differ in length.
    const std::span<const GameEvents> list = rare ? RareEvents : CommonEvents;
    const char* key = rare ? PP_LAST_RARE_EVENT : PP_LAST_COMMON_EVENT;
    // The last event's place in its list; one outside it is damaged, and the list starts again.
    const auto last = Prefs::GetLongWithin(key, -1, static_cast<std::int64_t>(list.size()) - 1, -1);
    // In a list of two, last place 0 gives 1 and last place 1 gives 2 % 2 = 0. With nothing
    // stored, last is -1 and the first event is drawn.
    const int index = static_cast<int>(last + 1) % static_cast<int>(list.size());
    CurrentEvent = list[index];
    // The place is stored at the draw, not at the start of the event. Each list has its own key,
    // so a rare draw does not move the common round.
    Prefs::SetInt(key, index);
    StoreCurrentEvent();
}

void EventScheduler::Initialize() {
    CurrentEvent = static_cast<GameEvents>(Prefs::GetInt(PP_CURRENT_EVENT, 0));
}

TimeSpan EventScheduler::GetTimeRemaining() {
    if (!Timers().IsEventRegistered(EVENT_CURRENT_GAME_EVENT))
        return {};
    return Timers().GetTimeRemaining(EVENT_CURRENT_GAME_EVENT);
}

void EventScheduler::UpdateEventTime(int hours) {
    MoveSlot(static_cast<float>(hours) * SECONDS_PER_HOUR, hours);
}

void EventScheduler::UpdateEventEndTime(bool add, int hours) {
    const EventInfo* slot = Timers().GetEventLifeTime(EVENT_CURRENT_GAME_EVENT);
    if (!slot)
        return;
    const int signedHours = add ? hours : -hours;
    // Length and end move by the same amount. Taking 1 hour from a slot of 3 hours leaves a length
    // of 7200 seconds and an end one hour earlier.
    MoveSlot(slot->lifeTime + static_cast<float>(signedHours) * SECONDS_PER_HOUR, signedHours);
}

void EventScheduler::ResetEvent() {
    // A slot that is missing or has already run out is free as it is; only a running one needs its
    // end moved to now.
    if (Timers().IsEventRegistered(EVENT_CURRENT_GAME_EVENT) && !IsEventEnd())
        Timers().ResetEventTo(EVENT_CURRENT_GAME_EVENT, 0, UnbiasedTime::UtcNow());
    CurrentEvent = GameEvents::None;
}

void EventScheduler::SetForcedEvent(GameEvents gameEvents) {
    // This must come first: UpdateEvent keeps any draw it finds, so a leftover one would stand in
    // the way of the forced event.
    ResetEvent();
    ForcedEvent = gameEvents;
}

bool EventScheduler::IsRareEvent(GameEvents gEvent) {
    return std::ranges::find(RareEvents, gEvent) != std::ranges::end(RareEvents);
}

} // namespace zorbel
