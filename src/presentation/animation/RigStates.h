#pragma once

#include "platform/scene/Component.h"

#include <map>
#include <string>

namespace zorbel {

class Animator;
class Skeleton;

/// Lets an animator direct a rigged figure: in each state of the animator, the skeleton loops an animation.
class RigStates : public Component {
public:
    Ref<Animator> animator;
    Ref<Skeleton> skeleton;
    /// By state. A state that is not listed plays the animation of its own name.
    std::map<std::string, std::string> animations;
    FIELDS(animator, skeleton, animations)

private:
    void OnAfterFrame() override;

    std::string shownState;
};

} // namespace zorbel
