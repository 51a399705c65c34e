#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;
class TweenMe;

/// Slides a panel in at each activation, and then starts the figure on it.
class TweenSkeletonController : public Component {
public:
    Ref<TweenMe> tweenMe;
    /// Which of the two skeletons is meant.
    bool isUI = false;
    MaybeRef<Skeleton> skeletonGraphics;
    MaybeRef<Skeleton> skeletonAnimation;
    std::string animName;
    FIELDS(tweenMe, isUI, skeletonGraphics, skeletonAnimation, animName)

private:
    void OnEnable() override;
    void StartFigure();
};

} // namespace zorbel
