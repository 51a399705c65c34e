#pragma once

#include "board/IBubbleBoard.h"
#include "board/effects/Projectile.h"

namespace zorbel {

class Animator;

/// A meteor. It waits its turn inactive, above its target, and then falls straight to where that is.
class Meteor : public Projectile {
public:
    void StartEffect(int index, Ref<Bubble> target, HitAction onHit);

private:
    void Show(Ref<Bubble> target, HitAction onHit);
};

/// The part of a meteor bubble, which calls the meteors down.
class MeteorBomb : public Component {
public:
    Ref<Meteor> meteor;
    Ref<Animator> animator;
    FIELDS(meteor, animator)

    bool started = false;

    /// Sends a meteor at each target, and answers those meteors.
    std::vector<Ref<Meteor>> StartEffect(const BubbleList& targets, const HitAction& onHit);
};

} // namespace zorbel
