#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace zorbel {

/// Brings its object onto a target in a fixed span of real time, however the target moves.
class MoveChase : public Component {
public:
    /// What a template's `ChaseTarget` runs after, for how many real seconds, and what it does on arrival.
    MaybeRef<SceneObject> target;
    float totalTime = 0.5f;
    ActionList<> onArrive;
    FIELDS(target, totalTime, onArrive)

    void Chase(const Ref<SceneObject>& goal, float seconds, Action onComplete = {});
    /// `Chase` for timelines and other wired events.
    void ChaseTarget();
    ACTIONS(ChaseTarget)

private:
    Routine Pursue(Ref<SceneObject> goal, float seconds, Action onComplete);
};

} // namespace zorbel
