#include "board/creatures/CapturedFishItem.h"

#include "board/creatures/CreatureFlight.h"

namespace zorbel {

COMPONENT(CapturedFishItem);

namespace {

constexpr float WAIT_SECONDS = 1, FLIGHT_SECONDS = 1.5f, SHRINK_SECONDS = 0.5f;
constexpr float MOUTHFUL_SCALE = 0.6f;

} // namespace

void CapturedFishItem::Move() {
    StartRoutine(Fly());
}

Routine CapturedFishItem::Fly() {
    co_await Seconds(WAIT_SECONDS);
    FlyMe(
        *this,
        {.destination = EndTransform->Position(), .seconds = FLIGHT_SECONDS, .bend = manipulateVec, .curve = flyCurve},
        [this] { Destroy(Owner(), 0.1f); });
    co_await Seconds(FLIGHT_SECONDS - SHRINK_SECONDS);
    Tween::Scale(this, MOUTHFUL_SCALE, SHRINK_SECONDS);
}

} // namespace zorbel
