#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class ParticleSystem;
class TrailRenderer;

/// Pulls an effect's particles, or its whole object, to a target at an even speed. The effect must end by itself.
class ParticleAttractorLinear : public Component {
public:
    MaybeRef<ParticleSystem> ps;
    Vec3 offset{0};
    MaybeRef<TrailRenderer> bubbleTrail;
    MaybeRef<SceneObject> bubbleBurstEffect;
    float speed = 5;
    FIELDS(ps, offset, bubbleTrail, bubbleBurstEffect, speed)

    /// With `playBubbleShootAnimOnWinScreen` the whole object moves, and shows its trail.
    void StartParticleAttractor(const Ref<SceneObject>& goal, bool playBubbleShootAnimOnWinScreen = false);
    void ResetBubbleTrail();

private:
    void OnFrame() override;

    Ref<SceneObject> target;
    bool startAttractor = false;
    bool PlayBubbleShootAnimOnWinScreen = false;
};

} // namespace zorbel
