#pragma once

#include "board/IBubbleBoard.h"
#include "board/effects/Projectile.h"

namespace zorbel {

class Animator;

/// One rocket of a rocket bubble. It leaves the bubble behind, and destroys itself on its target.
class Rocket : public Projectile {
public:
    void StartEffect(Ref<Bubble> target, HitAction onHit);
};

/// The part of a rocket bubble, which holds the rockets until they are fired.
class RocketBomb : public Component {
public:
    std::vector<Ref<Rocket>> rocket;
    Ref<Animator> animator;
    FIELDS(rocket, animator)

    bool started = false;

    /// Sends a rocket at each target, and answers those rockets.
    std::vector<Ref<Rocket>> StartEffect(const BubbleList& targets, const HitAction& onHit);
};

} // namespace zorbel
