/*
 * Plays the cocoon's animations and releases the baby butterfly. ActivateCocoonAnim starts the
 * hatching animation and a timer side by side: the timer sends the baby off, while the end of the
 * animation leads to the looping idle of the opened cocoon.
 */
#include "play/butterfly/ButterflyCocoon.h"

#include "board/BubbleBoard.h"
#include "foundation/QelLog.h"
#include "platform/animation/Skeleton.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"

namespace zorbel {

COMPONENT(ButterflyCocoon);

using Anim = AnimName::ButterflyCocoonAnimation;

void ButterflyCocoon::Initialize() {
    // Bound before the first animation, so that OnAnimationComplete hears of the ends that follow.
    SetAnimationState();
    skeleton->Owner().SetActive(true);
    PlayAnim(Anim::COCOON_IDLE, true);
}

void ButterflyCocoon::SetAnimationState() {
    BindAnimationEnd(*skeleton, this, &ButterflyCocoon::OnAnimationComplete);
}

void ButterflyCocoon::ActivateCocoonAnim() {
    constexpr float HATCH_SECONDS = 0.3f;
    PlayAnim(Anim::COCOON_ACTIVE, false);
    // The baby is looked up when the timer fires, and its Initialize must have run by then, since
    // MoveToFirstNode reads its grid.
    CallAfter(HATCH_SECONDS,
              [] { GameplayController::Instance()->GetBubbleBoard()->babyButterfly->MoveToFirstNode(); });
}

void ButterflyCocoon::OnAnimationComplete(const std::string& name) {
    if (name == Anim::COCOON_ACTIVE)
        PlayAnim(Anim::COCOON_IDLE_ACTIVE, true);
}

void ButterflyCocoon::PlayAnim(const std::string& name, bool loop, float timeScale) {
    if (HasStateOnceBound(*skeleton, [this] { SetAnimationState(); }))
        PlayIfNew(*skeleton, CurrentAnimationState, name, loop, timeScale);
    else
        QelLog::Error("spineAnimationState is null");
}

} // namespace zorbel
