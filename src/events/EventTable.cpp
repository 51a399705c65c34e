#include "events/EventTable.h"

namespace zorbel {

// Each is filled in by its event's folder.
extern const EventDescriptor LIVE_OPS_EVENT, BUILD_O_CLOCK_EVENT, THIEF_EVENT, BONANZA_EVENT, POWER_UP_RUSH_EVENT,
    HAPPY_HOUR_EVENT, FREE_BOOSTER_EVENT;

namespace {

/// One row for each timed event; the order of the rows decides nothing, each list takes its own places.
constinit const EventDescriptor* const EVENTS[] = {
    &LIVE_OPS_EVENT,      &BUILD_O_CLOCK_EVENT, &THIEF_EVENT,        &BONANZA_EVENT,
    &POWER_UP_RUSH_EVENT, &HAPPY_HOUR_EVENT,    &FREE_BOOSTER_EVENT,
};

} // namespace

std::span<const EventDescriptor* const> EventTable::All() {
    return EVENTS;
}

const EventDescriptor* EventTable::Find(EventScheduler::GameEvents event) {
    const auto found = std::ranges::find(EVENTS, event, &EventDescriptor::mapEvent);
    return event == EventScheduler::GameEvents::None || found == std::end(EVENTS) ? nullptr : *found;
}

const EventDescriptor* EventTable::Find(ShortEventSchedular::ShortEvents event) {
    const auto found = std::ranges::find(EVENTS, event, &EventDescriptor::shortEvent);
    return event == ShortEventSchedular::ShortEvents::None || found == std::end(EVENTS) ? nullptr : *found;
}

const EventDescriptor* EventTable::FindByDriverName(std::string_view name) {
    const auto found = std::ranges::find_if(
        EVENTS, [&](const EventDescriptor* event) { return event->driverName && event->driverName == name; });
    return found == std::end(EVENTS) ? nullptr : *found;
}

} // namespace zorbel
