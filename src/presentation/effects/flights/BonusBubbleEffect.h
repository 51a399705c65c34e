#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Flies extra balls into the cannon, one after another, with a burst at each arrival.
class BonusBubbleEffect : public Component {
public:
    Ref<SceneObject> startPosition, endPosition;
    /// It has a `_TweenPosition`, a `SelfDestroy` and, on or below it, a sprite renderer.
    Ref<SceneObject> bubbleTemplate;
    /// Seconds between two launches.
    float min_delay = 0;
    Ref<SceneObject> particleEffect;
    ActionList<> onFinish;
    FIELDS(startPosition, endPosition, bubbleTemplate, min_delay, particleEffect, onFinish)

    void ShowEffect(bool randomColor, int count, float duration, Action callbackForEachCount,
                    Action finalCallback = {});
    void OnFinishTween();

private:
    Routine IShowEffect(bool randomColor, int count, float duration, Action callbackForEachCount, Action finalCallback);
    void Launch(int spriteIndex, const std::vector<Vec3>& path, float seconds, Action onArrival);
};

} // namespace zorbel
