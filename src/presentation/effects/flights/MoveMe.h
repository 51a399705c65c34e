#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Ease.h"

#include <string>

namespace zorbel {

class CanvasGroup;
class Label;

/// The flight of a reward's icon into its counter: it fades in with its count, pops up, waits, and swings into the
/// counter, where the reward is granted and the icon destroyed. It needs a canvas group. Deactivating it ends the
/// flight without the award.
class MoveMe : public Component {
public:
    /// Set by the caller before the show.
    MaybeRef<SceneObject> destination;
    float travelTime = 0;
    /// Between the pop and the flight.
    float delay = 0;
    float showTime = 0.3f;
    /// The scale of the pop, and the scale before it and on arrival.
    float maxSize = 150;
    float minSize = 40;
    /// How far the flight swings sideways, in world units.
    float multiplierManipu = 0;
    Ease moveType = Ease::Linear;
    MaybeRef<Label> counter;
    /// Shown in place of an empty count.
    MaybeRef<SceneObject> infinitySymbol;
    /// Whether the first child is a pair of wings.
    bool containWings = true;
    /// Left at the point of arrival.
    MaybeRef<SceneObject> toSpawn;
    bool autoShow = false;
    FIELDS(destination, travelTime, delay, showTime, maxSize, minSize, multiplierManipu, moveType, counter,
           infinitySymbol, containWings, toSpawn, autoShow)

    /// A count of 1 shows no number.
    void Show(int count, Action award, bool unscaledTime = false);
    void Show(const std::string& countStr, Action award, bool unscaledTime, bool showParticleEffect = false);
    /// By way of a second point.
    void Show(const std::string& countStr, Vec3 secondaryPoint, float secondDuration, Action onReachSecond,
              Action award, bool unscaledTime);

    /// The steps of a show, for callers that pace it themselves. `callback` runs when the icon has faded in.
    void SetupItem(const std::string& countStr, Action award, bool unscaledTime, Action callback,
                   bool showParticleEffect = false);
    void MoveItemToSecondaryPoint(Vec3 secondaryPoint, float duration, bool unscaledTime, Action callback,
                                  Ease ease = Ease::Linear);
    void MoveItemToDestination(bool unscaledTime);
    /// Gives the award, unless it has been given.
    void AwardNow();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string CountToShow(const std::string& countStr);
    void ShowWings(bool shown);
    void Fly(bool unscaledTime);
    void Arrive();

    Ref<SceneObject> wings;
    Ref<CanvasGroup> cg;
    std::int64_t doubleValue = 0;
    Action toAward;
};

} // namespace zorbel
