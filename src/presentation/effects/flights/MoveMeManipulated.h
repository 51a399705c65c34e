#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Ease.h"

namespace zorbel {

class AudioSource;
class CanvasGroup;

/// The flight of a single icon, such as a heart or a key, along a bowed curve, in game time. It needs a canvas group.
class MoveMeManipulated : public Component {
public:
    static constexpr Vec3 KEEP_SCALE{-1};

    MaybeRef<SceneObject> destination;
    float travelTime = 0;
    /// Before the fade-in.
    float delay = 0;
    float showTime = 0.4f;
    float closeTime = 0.3f;
    /// From the destination to the point that the flight first heads for, in world units.
    Vec3 manipulate{0};
    Vec3 finalScale = KEEP_SCALE;
    Ease easeCurve = Ease::Linear;
    /// Left at the point of arrival.
    MaybeRef<SceneObject> toSpawn;
    bool destroyOnReach = true;
    bool autoShow = false;
    FIELDS(destination, travelTime, delay, showTime, closeTime, manipulate, finalScale, easeCurve, toSpawn,
           destroyOnReach, autoShow)

    /// Runs once: on arrival, or when the icon is hidden before that.
    Action OnReachDestination;

    /// Without `onComplete`, `OnReachDestination` stays as it is.
    void Show(Action onComplete = {});
    void Show(Vec3 destinationPos, Action onComplete = {});

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fly(Vec3 to);
    void Arrive();
    void Complete();

    Ref<CanvasGroup> cg;
    Ref<AudioSource> audioSource;
};

} // namespace zorbel
