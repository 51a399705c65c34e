/*
 * Holds a bubble's setup, its reset and the links to its neighbours. Links run both ways, so
 * `DisconnectBubble` edits the neighbours' lists, and on a pop it thaws them through `UnFreeze`.
 */
#include "board/bubble/Bubble.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(Bubble);

void Bubble::OnCreate() {
    SetUpdateConfig(0, true);
    coll = GetComponent<Collider>();
    body = GetComponent<RigidBody>();
    isMoving = false;
}

void Bubble::OnDisable() {
    QelUpdater::OnDisable();
    StopAllRoutines();
    Tween::CancelAll(this);
}

Ref<GameplayController> Bubble::gameplayController() {
    return GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
}

bool Bubble::IsInvulnerable() const {
    return ID == BubbleIds::CIRCULAR_LEVEL_CENTER || ID == BubbleIds::BIG_BIRD_BUBBLE_PARENT ||
           ID == BubbleIds::BIG_BIRD_BUBBLE_CHILD;
}

std::string Bubble::ToIdString() const {
    return fmt::format("({},{}): {}", _positionX, _positionY, ID);
}

void Bubble::ResetBubbleProperties() {
    ID = special = counterID = 0;
    _positionX = _positionY = KillID = -1;
    isFreezed = markedToKill = isHandedOver = isRescueCounted = false;
    // Clears this side only. Neighbours still list the bubble unless `DisconnectBubble` ran
    // before, as it needs these links to find them.
    linkedBubbles.clear();
}

void Bubble::DisconnectBubble(bool killed) {
    for (const auto& neighbour : linkedBubbles) {
        if (!neighbour)
            continue;
        // Changes the neighbour's list and not the one being walked.
        std::erase(neighbour->linkedBubbles, Ref(this));
        if (killed)
            neighbour->UnFreeze();
    }
}

void Bubble::UnFreeze() {
    const auto ice = isFreezed && Frosty ? Frosty->GetComponent<Animator>() : nullptr;
    // Without ice or its animator the bubble keeps its frozen state, and a bubble already thawed
    // is left alone.
    if (!ice)
        return;
    ice->SetEnabled(true);
    ice->SetTrigger("Die");
    isFreezed = false;
}

} // namespace zorbel
