/*
 * Waits a second, announces the take-off, then flies the released dessert to `EndTransform` with a
 * random sideways bend of 1 to 3. The target's position is read only after the wait. Arrival
 * destroys the object and reports a landing.
 */
#include "board/creatures/CapturedFoodItem.h"

#include "board/creatures/CreatureFlight.h"
#include "platform/core/Random.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(CapturedFoodItem);

namespace {

constexpr float WAIT_SECONDS = 1, SHRINK_DELAY = 0.5f;

} // namespace

void CapturedFoodItem::Move() {
    StartRoutine(Fly());
}

Routine CapturedFoodItem::Fly() {
    co_await Seconds(WAIT_SECONDS);
    FoodDropped.Raise();
    const Vec2 bend(Random::Range(1.f, 3.f), 0);
    co_await FlyToMouth(
        this, {.destination = EndTransform->Position(), .seconds = FlyDuration, .bend = bend, .curve = FlyCurve},
        SHRINK_DELAY, [this] {
            Destroy(Owner());
            GameplayAnimReporter::Instance()->BirdLanded();
        });
}

} // namespace zorbel
