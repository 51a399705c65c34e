#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace zorbel {

using OnAnimationEvent = ActionList<int>;

/// Passes the numbered marks of an animation's timeline on to whoever waits for them.
class AnimationEventListener : public Component {
public:
    OnAnimationEvent onAnimationEvent;
    FIELDS(onAnimationEvent)

    void AnimationEvent(int id) { onAnimationEvent.Raise(id); }
    ACTIONS(AnimationEvent)
};

} // namespace zorbel
