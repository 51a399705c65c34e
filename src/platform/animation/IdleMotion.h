#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Keeps a decoration alive: it bobs, sways, pulses, spins, drifts or twinkles about wherever it has been put.
/// Lengths are in art units, in the world too.
class IdleMotion : public Component {
public:
    /// How far it rises and sinks.
    float bob = 0;
    /// Degrees each way.
    float sway = 0;
    /// The share by which it grows and shrinks.
    float pulse = 0;
    /// The share of its alpha that it loses at its dimmest.
    float twinkle = 0;
    /// Seconds for one round of the four above.
    float period = 2;
    /// Where in the round it starts, from 0 to 1. By default neighbours are out of step.
    float phase = -1;
    /// Degrees a second.
    float spin = 0;
    /// Sideways, a second.
    float drift = 0;
    /// A drifting object that is this far from its parent's middle comes back in on the other side.
    float wrap = 900;
    bool realTime = true;
    FIELDS(bob, sway, pulse, twinkle, period, phase, spin, drift, wrap, realTime)

private:
    void OnStart() override;
    void OnFrame() override;
    void Drift(float seconds);

    float unit = 1;
    float restAlpha = 1;
    /// The swing now applied. Only changes are written, so that others may move the object as well.
    float swing = 0;
};

} // namespace zorbel
