/*
 * Starts the panel's tween at each activation and leaves the figure to its callback, which first
 * checks that this component still exists.
 */
#include "presentation/animation/TweenSkeletonController.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(TweenSkeletonController);

void TweenSkeletonController::OnEnable() {
    tweenMe->Show([self = Ref(this)] {
        if (self)
            self->StartFigure();
    });
}

void TweenSkeletonController::StartFigure() {
    // If the chosen skeleton is not set, nothing plays; the other one is not used instead.
    const auto& skeleton = isUI ? skeletonGraphics : skeletonAnimation;
    if (!skeleton)
        return;
    skeleton->Initialize(true);
    skeleton->SetAnimation(animName, true);
}

} // namespace zorbel
