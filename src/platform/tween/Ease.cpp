/*
 * Turns linear progress into eased progress. `Eased` settles the ends and the single functions
 * itself, then splits the remaining enumerators into a family and a direction. `EaseIn` holds one
 * formula for each family, and the out and in-out forms are mirrored from it.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

#include <cmath>

namespace zorbel {

namespace {

constexpr float BACK_PULL = 1.70158f;
constexpr float BACK_PULL_IN_OUT = 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;

// `Ease` lists each family as in, out, in-out, in this order.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Bounce, Elastic };

// Four parabolas of equal steepness, each touching `floor` at its centre and meeting the next at
// 1. At t = 1.5 / 2.75 the second is at its lowest, 0.75.
float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr struct {
        float until, centre, floor;
    } ARCS[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    constexpr float WIDTH = 2.75f;
    for (auto [until, centre, floor] : ARCS) {
        const float offset = t - centre / WIDTH;
        if (t < until / WIDTH)
            return STEEPNESS * offset * offset + floor;
    }
    return 1;
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Sine: return 1 - std::cos(t * PI / 2);
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    // With an overshoot of 1 this is below zero until t is about 0.63; with 0 it is plain t cubed.
    case Family::Back: return t * t * ((BACK_PULL * overshoot + 1) * t - BACK_PULL * overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    case Family::Elastic: {
        const float swing = std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * PI / ELASTIC_PERIOD);
        // Only the part below zero is scaled, so the curve still arrives at 1 when t is 1.
        return swing < 0 ? swing * overshoot : swing;
    }
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float overshoot) {
    const bool returns = ease == Ease::Punch || ease == Ease::Shake;
    // The ends are given exactly, as a formula may miss them: Expo would yield 2^-10 at 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return returns ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Spring: return 1 - (1 - t) * (1 - t) * std::cos(t * t * 4 * PI);
    case Ease::Punch: return std::sin(t * 5 * PI) * (1 - t) * (1 - t) * 1.2f;
    case Ease::Shake: return std::sin(t * 2 * PI);
    default: break;
    }
    // Relies on the enumerators' order: OutCubic has index 4, so 4 / 3 = 1 is Cubic and 4 % 3 = 1
    // is out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0)
        return EaseIn(family, t, overshoot);
    if (index % 3 == 1)
        return 1 - EaseIn(family, 1 - t, overshoot);
    if (family == Family::Back)
        overshoot *= BACK_PULL_IN_OUT;
    // InOutQuad gives 0.5 * 0.5 / 2 = 0.125 at 0.25, and 1 - 0.125 = 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

} // namespace zorbel
