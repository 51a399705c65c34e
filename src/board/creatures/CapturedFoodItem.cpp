#include "board/creatures/CapturedFoodItem.h"

#include "board/creatures/CreatureFlight.h"
#include "platform/core/Random.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(CapturedFoodItem);

namespace {

constexpr float WAIT_SECONDS = 1, SHRINK_DELAY = 0.5f, SHRINK_SECONDS = 0.5f;
constexpr float MOUTHFUL_SCALE = 0.6f;

} // namespace

void CapturedFoodItem::Move() {
    StartRoutine(Fly());
}

Routine CapturedFoodItem::Fly() {
    co_await Seconds(WAIT_SECONDS);
    FoodDropped.Raise();
    const Vec2 bend(Random::Range(1.f, 3.f), 0);
    FlyMe(*this, {.destination = EndTransform->Position(), .seconds = FlyDuration, .bend = bend, .curve = FlyCurve},
          [this] {
              Destroy(Owner());
              GameplayAnimReporter::Instance()->BirdLanded();
          });
    co_await Seconds(SHRINK_DELAY);
    Tween::Scale(this, MOUTHFUL_SCALE, SHRINK_SECONDS);
}

} // namespace zorbel
