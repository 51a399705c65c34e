#pragma once

#include "board/effects/Projectile.h"

namespace zorbel {

class Animator;

/// The part of a rotor bubble, which takes off itself and flies into its target.
class RotorBomb : public Projectile {
public:
    Ref<Animator> animator;
    FIELDS(animator)

    bool rotorStarted = false, rotorReached = false;

    /// `onArrival` runs once, even if the rotor's bubble bursts on the way.
    void StartEffect(Ref<SceneObject> target, Action onArrival);

private:
    void OnDestroy() override;
    void Arrive();

    Action callback;
};

} // namespace zorbel
