/*
 * Switches the listed animators off on activation and, once the delay is over, switches them on
 * again. Disabling goes through the same hold, which cancels the pending release, so a release
 * cannot outlive the activation that scheduled it.
 */
#include "presentation/animation/DelayedAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(DelayedAnimator);

void DelayedAnimator::OnEnable() {
    Hold();
    Tween::Delay(this, delay, [this] { Release(); });
}

void DelayedAnimator::Hold() {
    Tween::CancelAll(this);
    for (const auto& animator : animators)
        if (animator)
            animator->SetEnabled(false);
}

void DelayedAnimator::Release() {
    for (const auto& animator : animators) {
        if (!animator)
            continue;
        animator->SetEnabled(true);
        // Going inactive and active again gives the animator's object a fresh activation, where
        // enabling alone would let it carry on.
        animator->Owner().SetActive(false);
        animator->Owner().SetActive(true);
    }
}

} // namespace zorbel
