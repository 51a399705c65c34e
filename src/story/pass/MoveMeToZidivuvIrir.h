#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace zorbel {

class CanvasGroup;
class Image;
class QelText;

/// Flies the stars of the last win from its level's button to the pass on the map, and fills the pass's bar as each
/// arrives.
class MoveMeToZidivuvIrir : public Component {
public:
    static inline float TravelTime = 1;
    static inline Event<> AnimationFinish;

    /// Its parent is a tier badge.
    MaybeRef<QelText> tierNum;
    Ref<Image> filler;
    Ref<SceneObject> Destination;
    float Delay = 0;
    /// The star that flies.
    Ref<SceneObject> ToSpawn;
    /// Where the flight bends, from the destination.
    Vec3 Manipulate{};
    float CloseTime = 0.1f;
    float ShowTime = 0.1f;
    FIELDS(tierNum, filler, Destination, Delay, ToSpawn, Manipulate, CloseTime, ShowTime)

    Action OnReachDestination;
    MaybeRef<CanvasGroup> canvasGroup;

    /// Launches the flight when the last win added stars to a live pass.
    Routine CheckForUpdate();
    void MoveStars() {}

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void OnTierChange(int tier);
    void SetFill(int starsAside);
    void Fly(Ref<SceneObject> star, Action onArrive);
};

} // namespace zorbel
