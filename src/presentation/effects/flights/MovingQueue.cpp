/*
 * Moves an object in two ways: by tweens for plain moves and jumps, and by per-frame routines for
 * bowed moves. The tween methods first cancel the component's running tweens, so the newest move
 * wins and the completion of a replaced one does not run. `tweenTo` and `tweenToLocal` only return
 * a routine for the caller to run, whereas `moveToLocal` stops the component's other routines and
 * starts its own.
 */
#include "presentation/effects/flights/MovingQueue.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(MovingQueue);

namespace {

constexpr float NEAR_ENOUGH = 0.05f;
constexpr float RISING_SHARE = 0.7f;

} // namespace

void MovingQueue::moveTo(Vec3 destination, float duration, bool rotateX, Action onComplete) {
    Tween::CancelAll(this);
    // The object is turned half round for a target to the right or straight above or below, and
    // faces its unturned way for one to the left.
    if (rotateX)
        Owner().SetEuler({0, destination.x >= Owner().Position().x ? 180 : 0, 0});
    Tween::Move(this, destination, duration).OnComplete(this, std::move(onComplete));
}

void MovingQueue::Jump(float jumpTime, float displacement) {
    // The legs are static because `Hop` keeps a span of them in tween callbacks that run after
    // this method has returned.
    static constexpr Leg LEGS[] = {{1, 0.5f}, {-1, 0.5f}};
    Tween::CancelAll(this);
    Hop(LEGS, jumpTime, displacement, Owner().LocalPosition());
}

void MovingQueue::DoubleJump(float jumpTime, float displacement) {
    // The rises add up to 0 and the times to 1. With a displacement of 10, the object passes 10, 7
    // and 18 above its start and ends back at 0.
    static constexpr Leg LEGS[] = {{1, 0.3f}, {-0.3f, 0.1f}, {1.1f, 0.3f}, {-1.8f, 0.3f}};
    Tween::CancelAll(this);
    Hop(LEGS, jumpTime, displacement, Owner().LocalPosition());
}

void MovingQueue::JumpTo(float jumpTime, float jumpHeight, Vec3 finalPos) {
    Tween::CancelAll(this);
    const Vec3 from = Owner().Position();
    // The height counts from the start, not the target: from (0, 0) to (4, 1) with a height of 3,
    // the apex is (2, 3).
    const Vec3 apex((from.x + finalPos.x) / 2, from.y + jumpHeight, 0);
    Tween::Move(this, apex, RISING_SHARE * jumpTime).SetEase(Ease::InQuad).OnComplete(this, [=, this] {
        Tween::Move(this, finalPos, (1 - RISING_SHARE) * jumpTime).SetEase(Ease::OutQuad);
    });
}

Routine MovingQueue::tweenTo(Vec3 destination, float duration, Vec3 manipulate, std::optional<Routine> nextAction) {
    return BowedMove(false, destination, duration, manipulate, std::move(nextAction));
}

Routine MovingQueue::tweenToLocal(Vec3 destination, float duration, Vec3 manipulate,
                                  std::optional<Routine> nextAction) {
    return BowedMove(true, destination, duration, manipulate, std::move(nextAction));
}

void MovingQueue::moveToLocal(Vec3 destination, float duration, Vec3 manipulate, std::optional<Routine> nextAction) {
    StopAllRoutines();
    StartRoutine(tweenToLocal(destination, duration, manipulate, std::move(nextAction)));
}

void MovingQueue::OnDisable() {
    Tween::CancelAll(this);
}

void MovingQueue::Hop(std::span<const Leg> legs, float jumpTime, float displacement, Vec3 home) {
    // Each leg is relative to where the last one ended, so the exact home is restored at the end
    // to remove rounding drift.
    if (legs.empty())
        return Owner().SetLocalPosition(home);
    Tween::MoveLocalY(this, Owner().LocalPosition().y + legs[0].rise * displacement, legs[0].time * jumpTime)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [=, this] { Hop(legs.subspan(1), jumpTime, displacement, home); });
}

Routine MovingQueue::BowedMove(bool local, Vec3 destination, float duration, Vec3 manipulate,
                               std::optional<Routine> nextAction) {
    const auto position = [&] { return local ? Owner().LocalPosition() : Owner().Position(); };
    const auto place = [&](Vec3 at) { local ? Owner().SetLocalPosition(at) : Owner().SetPosition(at); };
    const Vec3 initial = position();
    // A duration of 0, or a start already near the target, skips the loop and goes straight to the
    // final placing.
    for (float elapsed = 0; Distance(position(), destination) >= NEAR_ENOUGH && elapsed < duration;) {
        elapsed += Time::Delta();
        // The bow grows with the seconds elapsed up to half time, then shrinks again, with a limit
        // of 1. A move of 1 second reaches half of `manipulate`; one of 4 seconds has all of it
        // from second 1 to 3.
        place(Lerp(initial, destination, elapsed / duration) + manipulate * Clamp01(PingPong(elapsed, duration / 2)));
        co_await NextFrame();
    }
    // The loop can stop short of the target or off the line, so the end is set exactly.
    place(destination);
    // The next action runs as a routine of its own, so the sound below does not wait for it.
    if (nextAction)
        StartRoutine(std::move(*nextAction));
    if (const auto sound = GetComponent<QelAudioSource>(); sound && local)
        sound->Play();
}

} // namespace zorbel
