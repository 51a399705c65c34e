/*
 * Launches bubbles at intervals of `min_delay` along a straight two-point path and counts them in
 * as their tweens end. Each arrival runs the caller's callback, then the burst and `onFinish`. The
 * routine waits until all have arrived before it runs the final callback.
 */
#include "presentation/effects/flights/BonusBubbleEffect.h"

#include "board/bubble/BubbleHolder.h"
#include "foundation/ui/tweens/TweenPosition.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "presentation/effects/SelfDestroy.h"

#include <memory>

namespace zorbel {

COMPONENT(BonusBubbleEffect);

namespace {

constexpr int COLOURS_IN_TURN = 6;
constexpr int RANDOM_SPRITES = 7;
constexpr int FLYING_ORDER = 4;
constexpr float LIFE_AFTER_ARRIVAL = 0.1f;

} // namespace

void BonusBubbleEffect::ShowEffect(bool randomColor, int count, float duration, Action callbackForEachCount,
                                   Action finalCallback) {
    StartRoutine(IShowEffect(randomColor, count, duration, std::move(callbackForEachCount), std::move(finalCallback)));
}

void BonusBubbleEffect::OnFinishTween() {
    Instantiate(particleEffect, endPosition->Position());
    onFinish.Raise();
}

Routine BonusBubbleEffect::IShowEffect(bool randomColor, int count, float duration, Action callbackForEachCount,
                                       Action finalCallback) {
    const std::vector path{startPosition->Position(), endPosition->Position()};
    // The counter is shared because the tweens' callbacks hold it too, and they may outlast this
    // routine. `self` is checked for the same reason: a bubble can arrive after the effect is
    // gone.
    const auto arrivals = std::make_shared<int>(0);
    const Action onArrival = [self = Ref(this), arrivals, callbackForEachCount] {
        if (!self)
            return;
        ++*arrivals;
        if (callbackForEachCount)
            callbackForEachCount();
        self->OnFinishTween();
    };
    for (int i = 0; i < count; ++i) {
        // In turn, eight bubbles take sprites 0 to 5, then 0 and 1.
        const int sprite = randomColor ? Random::Range(0, RANDOM_SPRITES) : i % COLOURS_IN_TURN;
        // With `min_delay` 0.1, a duration of 2 and five bubbles, each flies for 0.5 seconds. The
        // division is reached only when `count` is above 0.
        Launch(sprite, path, min_delay + duration / static_cast<float>(count), onArrival);
        co_await Seconds(min_delay);
    }
    // A count of 0 passes at once, so the final callback still runs.
    co_await Until([&] { return *arrivals >= count; });
    if (finalCallback)
        finalCallback();
}

void BonusBubbleEffect::Launch(int spriteIndex, const std::vector<Vec3>& path, float seconds, Action onArrival) {
    const auto bubble = Instantiate(bubbleTemplate, startPosition->Position());
    const auto renderer = bubble->GetComponentInChildren<SpriteRenderer>(Search::All);
    renderer->sortingOrder = FLYING_ORDER;
    renderer->sprite = BubbleHolder::Instance()->BubbleSprites().at(spriteIndex);
    // The bubble must outlive its tween, or the arrival would not be counted and the wait above
    // would not end.
    bubble->GetComponent<SelfDestroy>()->life = seconds + LIFE_AFTER_ARRIVAL;
    bubble->GetComponent<_TweenPosition>()->Tween(path, false, seconds, std::move(onArrival));
    bubble->SetActive(true);
}

} // namespace zorbel
