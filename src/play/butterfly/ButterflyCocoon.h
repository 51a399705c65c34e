#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;

/// The branch with the cocoon that the baby butterfly hatches from as its level begins.
class ButterflyCocoon : public Component {
public:
    Ref<Skeleton> skeleton;
    Ref<SceneObject> butterflyOriginPosRef;
    FIELDS(skeleton, butterflyOriginPosRef)

    /// The animation last started.
    std::string CurrentAnimationState;

    void Initialize();
    void ActivateCocoonAnim();
    void PlayAnim(const std::string& name, bool loop, float timeScale = 1);
    Vec3 GetButterflyOriginPosition() const { return butterflyOriginPosRef->Position(); }

private:
    void SetAnimationState();
    void OnAnimationComplete(const std::string& name);
};

} // namespace zorbel
