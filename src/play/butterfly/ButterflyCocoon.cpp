#include "play/butterfly/ButterflyCocoon.h"

#include "board/BubbleBoard.h"
#include "foundation/QelLog.h"
#include "platform/animation/Skeleton.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"
#include "presentation/animation/AnimName.h"

namespace zorbel {

COMPONENT(ButterflyCocoon);

using Anim = AnimName::ButterflyCocoonAnimation;

void ButterflyCocoon::Initialize() {
    SetAnimationState();
    skeleton->Owner().SetActive(true);
    PlayAnim(Anim::COCOON_IDLE, true);
}

void ButterflyCocoon::SetAnimationState() {
    skeleton->Initialize();
    skeleton->completed.AddOnce(this, &ButterflyCocoon::OnAnimationComplete);
}

void ButterflyCocoon::ActivateCocoonAnim() {
    constexpr float HATCH_SECONDS = 0.3f;
    PlayAnim(Anim::COCOON_ACTIVE, false);
    CallAfter(HATCH_SECONDS,
              [] { GameplayController::Instance()->GetBubbleBoard()->babyButterfly->MoveToFirstNode(); });
}

void ButterflyCocoon::OnAnimationComplete(const std::string& name) {
    if (name == Anim::COCOON_ACTIVE)
        PlayAnim(Anim::COCOON_IDLE_ACTIVE, true);
}

void ButterflyCocoon::PlayAnim(const std::string& name, bool loop, float timeScale) {
    if (!skeleton->HasState())
        SetAnimationState();
    if (!skeleton->HasState()) {
        QelLog::Error("spineAnimationState is null");
        return;
    }
    if (name == CurrentAnimationState)
        return;
    CurrentAnimationState = name;
    skeleton->SetAnimation(name, loop);
    skeleton->SetTimeScale(timeScale);
}

} // namespace zorbel
