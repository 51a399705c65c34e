/*
 * Turns a phase that runs from 0 to 1 into a swing between -1 and 1, and moves, turns and scales
 * the object by the change in that swing since the last frame, while alpha is computed afresh from
 * its value at the start.
 */
#include "platform/animation/IdleMotion.h"

#include "platform/core/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/tween/Appearance.h"

namespace zorbel {

COMPONENT(IdleMotion);

void IdleMotion::OnStart() {
    if (phase < 0)
        phase = Random::Stream("decoration").Value();
    unit = Appearance::ArtUnitAround(Owner());
    restAlpha = Appearance::AlphaOf(Owner());
}

void IdleMotion::OnFrame() {
    const float seconds = realTime ? Time::UnscaledDelta() : Time::Delta();
    if (period > 0)
        phase = Repeat(phase + seconds / period, 1);
    const float before = std::exchange(swing, std::sin(phase * 2 * PI));
    SceneObject& object = Owner();
    if (bob != 0)
        object.SetLocalPosition(object.LocalPosition() + Vec3(0, (swing - before) * bob * unit, 0));
    if (sway != 0 || spin != 0)
        object.SetLocalRotation(
            glm::normalize(object.LocalRotation() * FromEuler({0, 0, (swing - before) * sway + spin * seconds})));
    // As a power, the changes of a full round cancel out: a pulse of 0.1 keeps the factor between
    // 1.1 and 1 / 1.1.
    if (pulse != 0)
        object.SetLocalScale(object.LocalScale() * std::pow(1 + pulse, swing - before));
    if (twinkle != 0)
        Appearance::SetAlpha(object, restAlpha * (1 - twinkle * (1 - swing) / 2));
    if (drift != 0)
        Drift(seconds);
}

void IdleMotion::Drift(float seconds) {
    Vec3 position = Owner().LocalPosition();
    position.x += drift * unit * seconds;
    // With a wrap of 900 units, 905 becomes -895 when drifting right.
    if (position.x * Sign(drift) > wrap * unit)
        position.x -= 2 * wrap * unit * Sign(drift);
    Owner().SetLocalPosition(position);
}

} // namespace zorbel
