#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <vector>

namespace zorbel {

/// A few copies of one item that pop up near the group, one after another, and fly along a curve to a destination.
class MapRewardController : public Component {
public:
    Ref<SceneObject> itemTemplate;
    MaybeRef<SceneObject> destination;
    /// Seconds between two items.
    float gap = 0.15f;
    /// Seconds that one item travels.
    float effectDuration = 0.8f;
    /// The largest sideways offset, in world units, of an item's start.
    float spread = 0.3f;
    /// Later items are drawn in front.
    bool lastAbove = true;
    /// Seconds between an item's pop-up and its flight.
    float waitSecBeforeMove = 0.3f;
    Ease moveType = Ease::InOutQuad;
    /// Spawned where the last item lands.
    MaybeRef<SceneObject> othertoSpawn;
    FIELDS(itemTemplate, destination, gap, effectDuration, spread, lastAbove, waitSecBeforeMove, moveType, othertoSpawn)

    /// Called when the last item lands.
    Action OnComplete;

    /// A given destination replaces the group's own.
    void Show(int count, Action onComplete, Ref<SceneObject> newDestination = nullptr);
    void CreateInstances(int count);
    Ref<SceneObject> GetNewInstance();
    void MoveItemToDestination(Ref<SceneObject> item, float travelTime, bool unscaledTime, bool last);

private:
    Routine Fly(int count);

    std::vector<Ref<SceneObject>> instancesQueue;
};

} // namespace zorbel
