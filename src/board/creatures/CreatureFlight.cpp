/*
 * Moves freed creatures along a Bezier path and picks random bends and times for such flights.
 * `FlyToMouth` builds on `FlyMe` and adds the shrinking.
 */
#include "board/creatures/CreatureFlight.h"

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace zorbel {

float FlyMe(const Component& flyer, const CreatureFlight& flight, Action onArrival) {
    constexpr float OVERSHOOT = 0.3f;
    const Vec3 end(flight.destination, 0);
    // With a zero bend the three later points coincide, so the path is straight. It ends at depth
    // 0.
    Tween::MoveBezier(flyer, {flyer.Owner().Position(), end, end + Vec3(flight.bend, 0), end}, flight.seconds)
        .SetDelay(flight.delay)
        .SetEase(flight.ease)
        .SetEase(flight.curve)
        .SetOvershoot(OVERSHOOT)
        .OnComplete(flyer, std::move(onArrival));
    return flight.seconds + flight.delay;
}

Routine FlyToMouth(Ref<Component> flyer, CreatureFlight flight, float shrinkDelay, Action onArrival) {
    constexpr float MOUTHFUL_SCALE = 0.6f, SHRINK_SECONDS = 0.5f;
    // Not awaited: `shrinkDelay` counts from here, even while `flight.delay` is still running.
    FlyMe(*flyer, flight, std::move(onArrival));
    co_await Seconds(shrinkDelay);
    Tween::Scale(flyer, MOUTHFUL_SCALE, SHRINK_SECONDS);
}

Vec2 EscapeBend(Vec3 from, Vec3 exit) {
    return Vec2(exit.x > from.x ? -1 : 1, -1) * Random::Range(1.f, 5.f);
}

float RandomFlightTime(float least, float most) {
    // 1.234 becomes 123.4, then 123, then 1.23.
    return Round(Random::Range(least, most) * 100) / 100;
}

} // namespace zorbel
