/*
 * Sends a freed fish to its target after a wait, then destroys it.
 */
#include "board/creatures/CapturedFishItem.h"

#include "board/creatures/CreatureFlight.h"

namespace zorbel {

COMPONENT(CapturedFishItem);

namespace {

constexpr float WAIT_SECONDS = 1, FLIGHT_SECONDS = 1.5f, SHRINK_DELAY = 1;

} // namespace

void CapturedFishItem::Move() {
    StartRoutine(Fly());
}

Routine CapturedFishItem::Fly() {
    // `EndTransform` is read after this wait, so it must be set, and still exist, by then.
    co_await Seconds(WAIT_SECONDS);
    co_await FlyToMouth(
        this,
        {.destination = EndTransform->Position(), .seconds = FLIGHT_SECONDS, .bend = manipulateVec, .curve = flyCurve},
        SHRINK_DELAY, [this] { Destroy(Owner(), 0.1f); });
}

} // namespace zorbel
