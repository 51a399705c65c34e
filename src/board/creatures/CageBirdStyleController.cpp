/*
 * Shows a chick's first pose for a moment, freezes it, then starts it again after a random wait by
 * switching its Animator off and on.
 */
#include "board/creatures/CageBirdStyleController.h"

#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

namespace zorbel {

COMPONENT(CageBirdStyleController);

namespace {

/// Long enough for the first pose to show.
constexpr float POSE_SECONDS = 0.05f;
constexpr float LONGEST_STILL = 3;

} // namespace

void CageBirdStyleController::OnEnable() {
    // Being enabled again repeats the wait with the last colour, but not before a colour has been
    // set.
    if (isInitialized)
        InitializedCageBird(colorId);
}

void CageBirdStyleController::InitializedCageBird(int colorIndex) {
    colorId = colorIndex;
    animController->start = GlobalData::IsDragonLevel() ? animationName.back() : animationName.at(colorIndex);
    animController->SetEnabled(true);
    animController->Play(animController->start);

    // Drops a wake-up left from an earlier call, which would cut the new stillness short.
    CancelCalls();
    CallAfter(POSE_SECONDS, [this] {
        // A bubble that has popped meanwhile has lost its chick.
        if (animController)
            animController->SetEnabled(false);
        CallAfter(Random::Range(0.f, LONGEST_STILL - POSE_SECONDS), [this] { StartAnimation(); });
    });
    isInitialized = true;
}

void CageBirdStyleController::StartAnimation() {
    if (animController)
        animController->SetEnabled(true);
}

} // namespace zorbel
