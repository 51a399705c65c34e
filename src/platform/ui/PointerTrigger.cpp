/*
 * Copies each pointer event into a shared slot and then raises the matching action list.
 */
#include "platform/ui/PointerTrigger.h"

namespace zorbel {

COMPONENT(PointerTrigger);

bool PointerTrigger::TakesDrags() const {
    const auto inUse = [](const ActionList<>& actions) { return !actions.wired.IsEmpty() || actions.HasHandlers(); };
    return inUse(onBeginDrag) || inUse(onDrag) || inUse(onEndDrag);
}

void PointerTrigger::Raise(ActionList<>& actions, const PointerEvent& event) {
    // Stored before raising, so handlers that call `LastEvent` get this event.
    lastEvent = event;
    actions.Raise();
}

} // namespace zorbel
