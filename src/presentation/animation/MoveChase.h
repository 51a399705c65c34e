#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace zorbel {

/// Brings its object onto a target in a fixed span of real time, however the target moves.
class MoveChase : public Component {
public:
    void Chase(const Ref<SceneObject>& target, float totalTime, Action onComplete = {});

private:
    Routine Pursue(Ref<SceneObject> target, float totalTime, Action onComplete);
};

} // namespace zorbel
