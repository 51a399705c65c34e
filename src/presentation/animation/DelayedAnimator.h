#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Animator;

/// Holds animators still for a moment after each activation, and then starts them from the beginning.
class DelayedAnimator : public Component {
public:
    std::vector<Ref<Animator>> animators;
    float delay = 1;
    FIELDS(animators, delay)

private:
    void OnEnable() override;
    void OnDisable() override { Hold(); }
    void Hold();
    void Release();
};

} // namespace zorbel
