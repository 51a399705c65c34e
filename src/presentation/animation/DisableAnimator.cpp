/*
 * Gives a timeline three ways to end things: switching off the animator on the same object, or
 * destroying the whole object after a delay of 0.1 or a random one between 0.1 and 0.9.
 */
#include "presentation/animation/DisableAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

namespace zorbel {

COMPONENT(DisableAnimator);

namespace {

constexpr float SHORTEST_GRACE = 0.1f;
constexpr float LONGEST_GRACE = 0.9f;

} // namespace

void DisableAnimator::disableAnimator() {
    if (const auto animator = GetComponent<Animator>())
        animator->SetEnabled(false);
}

void DisableAnimator::Suicide() {
    Destroy(Owner(), SHORTEST_GRACE);
}

void DisableAnimator::SuicideRandom() {
    Destroy(Owner(), Random::Range(SHORTEST_GRACE, LONGEST_GRACE));
}

} // namespace zorbel
