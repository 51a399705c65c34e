/*
 * Keeps a flag that pairs each add with one remove, so repeated starts, resumes and ends change
 * nothing further.
 */
#include "foundation/loop/QelEventsBehaviour.h"

#include <utility>

namespace zorbel {

void QelEventsBehaviour::AddEventsInternal() {
    if (!std::exchange(eventsAdded, true))
        AddEvents();
}

void QelEventsBehaviour::RemoveEventsInternal() {
    if (std::exchange(eventsAdded, false))
        RemoveEvents();
}

} // namespace zorbel
