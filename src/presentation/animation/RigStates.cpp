/*
 * Compares the animator's state with the last one shown after each frame and starts a new loop
 * only on a change. While the state name is empty, the previous loop goes on.
 */
#include "presentation/animation/RigStates.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(RigStates);

void RigStates::OnAfterFrame() {
    const std::string state = animator->CurrentState();
    if (state.empty() || state == shownState)
        return;
    shownState = state;
    const auto listed = animations.find(state);
    skeleton->SetAnimation(listed == animations.end() ? state : listed->second, true);
}

} // namespace zorbel
