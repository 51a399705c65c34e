#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace zorbel {

/// Shows objects some time after it is enabled, and hides them again when it is disabled.
class DelayedEnable : public Component {
public:
    float delay = 0;
    std::vector<Ref<SceneObject>> toEnable;
    /// Counts only with `useTweenDelay`.
    bool useUnscaledTime = false;
    bool useTweenDelay = true;
    FIELDS(delay, toEnable, useUnscaledTime, useTweenDelay)

    void Set(bool active);
    /// Fades out every sprite on and below its object.
    void HideWhiteLines();

private:
    void OnCreate() override { Set(false); }
    void OnEnable() override;
    void OnDisable() override;
    Routine EnableLater();

    std::optional<int> myTween;
};

} // namespace zorbel
