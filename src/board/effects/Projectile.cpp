/*
 * Moves a projectile by a tween, straight or curved, and stops its sound on arrival. `FlyCurved`
 * works out the path and the duration and hands `Fly` a step that sets the position; a caller that
 * uses `Fly` directly moves the object in its own step.
 */
#include "board/effects/Projectile.h"

#include "platform/tween/Tween.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(Projectile);

namespace {

constexpr float CURVED_SPEED = 3, MIN_CURVED_SECONDS = 0.6f, MAX_CURVED_SECONDS = 1.1f;

/// A cubic Bézier curve whose first control point is its start.
Vec2 CurvePoint(Vec2 start, Vec2 control, Vec2 end, float t) {
    const float rest = 1 - t;
    return (rest * rest * rest + 3 * rest * rest * t) * start + 3 * rest * t * t * control + t * t * t * end;
}

} // namespace

float Projectile::WayTo(Vec3 destination) const {
    const Vec3 gap = glm::abs(destination - Owner().Position());
    return gap.x + gap.y;
}

void Projectile::Fly(float seconds, std::function<void(float)> step, Action onArrival) {
    if (Owner().IsActive())
        audioSource->Play();
    Tween::Value(this, 0.f, 1.f, seconds, std::move(step)).SetEase(easeCurve).OnComplete(this, [this, onArrival] {
        // Stopped first, because `onArrival` may destroy this object.
        audioSource->Stop();
        onArrival();
    });
}

void Projectile::FlyCurved(Ref<SceneObject> destination, std::function<void(float, Vec2)> step, Action onArrival) {
    const Vec2 start = Owner().Position();
    Vec2 end = destination->Position();
    // Bends along the axis with the smaller gap: from (0, 0) to (6, 2) the control point is (6,
    // 3).
    const Vec2 manipulate = std::abs(end.x - start.x) > std::abs(end.y - start.y) ? Vec2(0, 1) : Vec2(1, 0);
    // A way of 1 takes 0.6 seconds and one of 8 takes 1.1.
    const float seconds = Clamp(WayTo(destination->Position()) / CURVED_SPEED, MIN_CURVED_SECONDS, MAX_CURVED_SECONDS);
    // `mutable` lets the step keep the last known end, to which it flies on if the destination
    // goes.
    const auto follow = [=, this](float t) mutable {
        if (destination)
            end = destination->Position();
        const Vec2 previous = Owner().Position();
        const Vec2 next = CurvePoint(start, end + manipulate, end, t);
        Owner().SetPosition(Vec3(next, 0));
        step(t, next - previous);
    };
    Fly(seconds, follow, std::move(onArrival));
}

} // namespace zorbel
