/*
 * Shows the pass's star bar and, after a win that brought stars, flies them one after another from
 * a level button on the map to the destination. The win arrives through two static values of
 * ZidivuvIrirManager: OnStart uses the star count to draw the bar without the new stars, and
 * CheckForUpdate then consumes both values. An arrival redraws the bar with everything collected.
 */
#include "story/pass/MoveMeToZidivuvIrir.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/MapSoundController.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "story/pass/ZidivuvIrirManager.h"

#include <algorithm>
#include <vector>

namespace zorbel {

COMPONENT(MoveMeToZidivuvIrir);

namespace {

constexpr int MOST_STARS = 3;
constexpr float WAIT_BEFORE = 1.5f;
constexpr float WAIT_LAUNCH = 1;
constexpr float WAIT_EACH = 0.3f;
constexpr float WAIT_AFTER = 2;
constexpr float STAR_GROWTH = 5;
constexpr float OPEN_VOLUME = 0.5f;

} // namespace

void MoveMeToZidivuvIrir::OnStart() {
    // Removing first keeps a single subscription even if this runs again.
    ZidivuvIrirManager::OnTierChange.Remove(this, &MoveMeToZidivuvIrir::OnTierChange);
    ZidivuvIrirManager::OnTierChange.Add(this, &MoveMeToZidivuvIrir::OnTierChange);
    // The bar as it stood before the last win.
    SetFill(ZidivuvIrirManager::StarCountToAdd);
    if (tierNum)
        if (const auto badge = tierNum->Owner().Parent())
            badge->SetActive(false);
}

void MoveMeToZidivuvIrir::OnDestroy() {
    ZidivuvIrirManager::OnTierChange.Remove(this, &MoveMeToZidivuvIrir::OnTierChange);
}

void MoveMeToZidivuvIrir::OnDisable() {
    Tween::CancelAll(Owner());
    // An arrival still pending is run here, so the bar gets its full value when the object is
    // switched off in mid-flight.
    if (OnReachDestination)
        OnReachDestination();
}

void MoveMeToZidivuvIrir::OnTierChange(int /*tier*/) {
    SetFill(0);
}

void MoveMeToZidivuvIrir::SetFill(int starsAside) {
    const auto pass = ZidivuvIrirManager::Instance();
    const int target = pass->GetStarsTargetForCurrentTier();
    // With 7 stars collected, 2 held aside and a target of 10 the bar stands at 0.5. A target of 0
    // gives an empty bar instead of a division by zero.
    filler->fillAmount = target > 0 ? static_cast<float>(pass->GetStarsCollectedForCurrentTier() - starsAside) /
                                          static_cast<float>(target)
                                    : 0;
}

Routine MoveMeToZidivuvIrir::CheckForUpdate() {
    const auto pass = ZidivuvIrirManager::Instance();
    if (!pass->IsEventLive() || !ZidivuvIrirManager::PreviousLevelPassStarAdded)
        co_return;
    co_await Seconds(WAIT_BEFORE);
    // At most three stars fly, however many were won; the bar stays right because it is drawn from
    // the pass's own count.
    const int count = std::min(ZidivuvIrirManager::StarCountToAdd, MOST_STARS);
    // Both values are cleared before the flight, so a later call stops at the test above and the
    // same win is not flown twice.
    ZidivuvIrirManager::StarCountToAdd = 0;
    ZidivuvIrirManager::PreviousLevelPassStarAdded = false;
    QelLog::Info("count---{}", count);
    const auto worlds = MapWorldManager::HasInstance() ? MapWorldManager::Instance() : nullptr;
    const auto button = worlds ? worlds->GetLevelButton(UnlockManager::MaxLevelUnlocked() - 1) : nullptr;
    if (!button)
        co_return;
    std::vector<Ref<SceneObject>> stars;
    for (int star = 0; star < count; ++star) {
        const auto copy = Instantiate(ToSpawn, button->Owner());
        copy->SetPosition(button->Owner().Position());
        copy->SetActive(false);
        stars.push_back(copy);
    }
    co_await Seconds(WAIT_LAUNCH);
    for (const auto& star : stars) {
        co_await Seconds(WAIT_EACH);
        // The stars are children of the level button and may have been destroyed with it during
        // the waits.
        if (!star)
            continue;
        Fly(star, [this] {
            if (ZidivuvIrirManager::Instance()->IsEventStarted())
                SetFill(0);
        });
        if (BaseManager::HasInstance())
            BaseManager::Instance()->PlayOneShot(BaseManager::Instance()->sfxUI.open, OPEN_VOLUME);
        canvasGroup = star->GetComponent<CanvasGroup>();
        AnimationFinish.Raise();
    }
    co_await Seconds(WAIT_AFTER);
}

void MoveMeToZidivuvIrir::Fly(Ref<SceneObject> star, Action onArrive) {
    star->SetActive(true);
    // One slot serves all stars: a new launch overwrites it and an arrival empties it. That is
    // enough because each action draws the same full bar.
    OnReachDestination = std::move(onArrive);
    const Vec3 from = star->Position();
    const Vec3 to = Destination->Position();
    Tween::Scale(star, Owner().LocalScale() * STAR_GROWTH, TravelTime / 3);
    const Ref<MoveMeToZidivuvIrir> self = this;
    Tween::MoveBezier(star, {from, to, to + Manipulate, to}, TravelTime).SetDelay(Delay).OnComplete(this, [self, star] {
        if (!self)
            return;
        // The tweened value is ignored; the tween only holds the star at its destination for
        // CloseTime before it is destroyed and the sound plays.
        Tween::Value(star, 1.0f, 0.0f, self->CloseTime, [](float) {}).OnComplete(self.Get(), [star] {
            if (star)
                Destroy(star);
            if (MapSoundController::HasInstance())
                MapSoundController::Instance()->PlayCrownReachSfx();
        });
        // The slot is emptied before the call, so OnDisable cannot run the same arrival again.
        if (const Action arrive = std::exchange(self->OnReachDestination, {}))
            arrive();
    });
}

} // namespace zorbel
