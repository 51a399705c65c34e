#pragma once

#include "events/EventDescriptor.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace zorbel {

/// The table of the timed events: each event's descriptor, listed once. The lists that go through every event read
/// it, each in the order of its own places.
namespace EventTable {

std::span<const EventDescriptor* const> All();
/// The descriptor of a map event or of a short event; none for `None` or an event that has none.
const EventDescriptor* Find(EventScheduler::GameEvents event);
const EventDescriptor* Find(ShortEventSchedular::ShortEvents event);
const EventDescriptor* FindByDriverName(std::string_view name);

/// The events that have a part, in the order of their places in the list that the part belongs to.
template <class Has, class Place>
std::vector<const EventDescriptor*> InPlaces(Has has, Place place) {
    std::vector<const EventDescriptor*> events;
    for (const EventDescriptor* event : All())
        if (has(*event))
            events.push_back(event);
    std::ranges::stable_sort(events, {}, [&](const EventDescriptor* event) { return place(*event); });
    return events;
}

/// Walks a list whose order decides what happens: its own `count` rows, each run by `own(index)`, and `events`
/// (in their places, as `InPlaces` gives them), each run by `event(descriptor)` at its place counted over the whole
/// list.
template <class Place, class Own, class Event>
void Walk(std::size_t count, const std::vector<const EventDescriptor*>& events, Place place, Own own, Event event) {
    std::size_t ownDone = 0, eventsDone = 0;
    for (int at = 0; ownDone < count || eventsDone < events.size(); ++at)
        if (eventsDone < events.size() && (place(*events[eventsDone]) <= at || ownDone == count))
            event(*events[eventsDone++]);
        else
            own(ownDone++);
}

} // namespace EventTable

} // namespace zorbel
