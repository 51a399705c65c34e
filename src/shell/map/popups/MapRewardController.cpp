/*
 * Sends a small group of item copies to a destination: each pops up beside the group, waits a
 * moment and flies a curve to the target. Show starts a routine that fills the queue and launches
 * the copies one gap apart; from there the tweens carry each item by themselves. The item launched
 * as the last one calls OnComplete on landing and may leave a further effect behind.
 */
#include "shell/map/popups/MapRewardController.h"

#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "presentation/effects/SelfDestroy.h"

namespace zorbel {

COMPONENT(MapRewardController);

namespace {

constexpr float POP_SECONDS = 0.4f;
/// How far along the depth axis each later item stands from the one before.
constexpr float DEPTH_STEP = 0.05f;
constexpr float SPAWN_LIFE = 3;

} // namespace

// With a count of zero the queue stays empty, no item is marked as last, and OnComplete is not
// called.
void MapRewardController::Show(int count, Action onComplete, Ref<SceneObject> newDestination) {
    if (newDestination)
        destination = newDestination;
    OnComplete = std::move(onComplete);
    StartRoutine(Fly(count));
}

void MapRewardController::CreateInstances(int count) {
    instancesQueue.clear();
    for (int k = 0; k < count; ++k)
        GetNewInstance();
}

Ref<SceneObject> MapRewardController::GetNewInstance() {
    const auto item = Instantiate(itemTemplate, Owner());
    item->SetActive(false);
    instancesQueue.push_back(item);
    return item;
}

Routine MapRewardController::Fly(int count) {
    CreateInstances(count);
    for (int k = 0; k < static_cast<int>(instancesQueue.size()); ++k) {
        // Read each time: a group may be moved to where it was paid once it has set off.
        const Vec3 origin = Owner().Position();
        const float side = Random::Range(-spread, spread);
        // For the third item k is 2, so it stands at 2 * -0.05 = -0.1 when lastAbove is set and at
        // 0.1 otherwise.
        const float depth = static_cast<float>(k) * (lastAbove ? -DEPTH_STEP : DEPTH_STEP);
        instancesQueue[k]->SetPosition(origin + Vec3(side, 0, depth));
        MoveItemToDestination(instancesQueue[k], effectDuration, false, k == count - 1);
        co_await Seconds(gap);
    }
}

void MapRewardController::MoveItemToDestination(Ref<SceneObject> item, float travelTime, bool unscaledTime, bool last) {
    item->SetActive(true);
    item->SetLocalEuler({0, 0, 0});
    item->SetLocalScale(0);
    Tween::Scale(item, 1.f, POP_SECONDS).SetEase(Ease::InBack).SetRealTime(unscaledTime);
    // The delay runs alongside the pop-up. With the default wait of 0.3 seconds against
    // POP_SECONDS of 0.4, an item sets off 0.1 seconds before it has reached full size.
    Tween::Delay(item, waitSecBeforeMove,
                 [this, item, travelTime, unscaledTime, last] {
                     const Vec3 from = item->Position(), to = destination->Position();
                     const Vec3 origin = Owner().Position();
                     // A destination at (-2, 3) seen from a group at (0, 0) is left and above, so
                     // side is -1 and the third point is (-3, 3); a destination to the right, or
                     // one not above, gives 1.
                     const float side = to.x > origin.x ? 1.f : (to.y > origin.y ? -1.f : 1.f);
                     Tween::MoveBezier(item, {from, to, to + Vec3(side, 0, 0), to}, travelTime)
                         .SetEase(moveType)
                         .SetRealTime(unscaledTime)
                         .OnComplete(this, [this, item, last] {
                             if (last && OnComplete)
                                 OnComplete();
                             if (last && othertoSpawn) {
                                 const auto effect = Instantiate(othertoSpawn, Owner().Parent());
                                 effect->SetPosition(item->Position());
                                 effect->SetActive(true);
                                 effect->GetOrAddComponent<SelfDestroy>()->Initialize(SPAWN_LIFE,
                                                                                      SelfDestroy::KillType::DESTROY);
                             }
                             Destroy(item);
                         });
                 })
        .SetRealTime(unscaledTime)
        .OwnedBy(this);
}

} // namespace zorbel
