/*
 * Runs the thief's figure on the map as a chain in which the end of one animation starts the next.
 * Idle leads to StealPick, then a routine hops him up the levels with StealJump, and StealDrop
 * ends in Sleep; later WakeUp leads through Caught to the treasure box. Touch is blocked when the
 * chain starts and given back by stages after he lands. The chase's levels, state and time come
 * from the controller.
 */
#include "events/thief/MinionAnimation.h"

#include "events/thief/CatchTheMinionPopupUI.h"
#include "events/thief/CatchTheThiefController.h"
#include "events/thief/CatchTheThiefTreasureBox.h"
#include "foundation/input/DoubleClickDetecter.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "presentation/animation/FigureAnimation.h"
#include "presentation/audio/MapSoundController.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "village/race/MR_MapIconCanvas.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MinionAnimation);

namespace {

using Names = AnimName::MinionOtterAnimation;

/// From this level on he always hurries.
constexpr int FAST_FROM_LEVEL = 100;
/// The hops: a pause before, the hop itself and a pause after, quick and at ease.
constexpr float PAUSE_BEFORE_FAST = 1.0f / 15, PAUSE_BEFORE = 0.1f;
constexpr float HOP_FAST = 0.2f, HOP = 0.3f;
// Counted from the start of the hop, whose tween is not awaited, so each must be longer than its
// hop: 0.2667 against 0.2 and 0.4 against 0.3. One whole hop takes about 0.33 s fast and 0.5 s at
// ease.
constexpr float PAUSE_AFTER_FAST = 0.2667f, PAUSE_AFTER = 0.4f;
/// He takes about five hops, whatever the distance.
constexpr int HOPS = 5;
constexpr float SLEEP_SETTLE_SECONDS = 2, OVERLAY_FADE_SECONDS = 0.5f;
/// The bar turns red below this share of the time.
constexpr float RED_BELOW = 0.35f, SHORTEST_BAR = 0.1f;

// Null when there is no map. The callers test for it, and the hops then go by counting levels
// alone.
Ref<LevelSelectController> Map() {
    return LevelSelectController::HasInstance() ? LevelSelectController::Instance() : nullptr;
}

} // namespace

bool MinionAnimation::IncreaseSpeed() const {
    return isSpeedUpdateRequested || UnlockManager::MaxLevelUnlocked() >= FAST_FROM_LEVEL;
}

void MinionAnimation::OnStart() {
    infoButton->SetActive(true);
    isSpeedUpdateRequested = false;
    DoubleClickDetecter::onDoubleClick.Remove(this, &MinionAnimation::OnDoubleClick);
    DoubleClickDetecter::onDoubleClick.Add(this, &MinionAnimation::OnDoubleClick);
}

void MinionAnimation::OnDestroy() {
    DoubleClickDetecter::onDoubleClick.Remove(this, &MinionAnimation::OnDoubleClick);
    if (skeleton)
        skeleton->completed.RemoveAll(this);
}

void MinionAnimation::OnDoubleClick() {
    isSpeedUpdateRequested = true;
}

void MinionAnimation::PlayAnim(const std::string& name, bool loop, float timeScale) {
    skeleton->Initialize();
    if (!skeleton->HasState()) {
        Log::Error("The thief has no animation state");
        return;
    }
    // One handler is enough; a second would run each link of the chain twice.
    if (!std::exchange(subscribed, true))
        skeleton->completed.Add(this, &MinionAnimation::OnAnimationComplete);
    lastPlayedAnimation = name;
    PlayFromStart(*skeleton, name, loop, timeScale);
}

// StealJump and Sleep have no branch: the routine times the hops, and the sleep loops until
// another animation is asked for. stayInIdle holds back a lasting idle, whose completion would
// otherwise begin the theft.
void MinionAnimation::OnAnimationComplete(const std::string& name) {
    if (name == Names::Idle && !stayInIdle)
        PlayChestPickAnim();
    else if (name == Names::StealPick)
        PlayJumpAnim();
    else if (name == Names::StealDrop)
        PlaySleepAnim();
    else if (name == Names::WakeUp)
        PlayMinionCaughtAnim();
    else if (name == Names::Caught) {
        skeleton->Owner().SetActive(false);
        treasureBox->Show();
    }
}

void MinionAnimation::MoveMinionToTarget() {
    if (overlay)
        overlay->SetActive(true);
    PlayIdleAnim(false);
}

void MinionAnimation::PlayIdleAnim(bool stay) {
    skeleton->Owner().SetActive(true);
    PlayAnim(Names::Idle, stay, AnimSpeed());
    stayInIdle = stay;
    // Two locks, released apart: the blocker at the landing in MoveMinionToTargetLevel, the map's
    // touch in EnableMapTouch once he has slept a while.
    if (!stay) {
        if (ShowAdPopup::HasInstance())
            ShowAdPopup::Instance()->EnableRayCastBlocker(true);
        if (const auto map = Map())
            map->DisableMapTouch(true);
    }
    ProgressionBarCanvas->SetActive(false);
}

void MinionAnimation::PlayChestPickAnim() {
    PlayAnim(Names::StealPick, false, AnimSpeed());
}

void MinionAnimation::PlayJumpAnim() {
    const auto thief = CatchTheThiefController::Instance();
    if (const auto map = Map())
        map->MoveCameraToMinion(thief->GetTargetLevel() - thief->GetStartingLevel());
    StartRoutine(MoveMinionToTargetLevel());
}

Routine MinionAnimation::MoveMinionToTargetLevel() {
    const auto thief = CatchTheThiefController::Instance();
    const auto map = Map();
    if (map && map->raceMapIconCanvas)
        map->raceMapIconCanvas->Owner().SetActive(false);
    int current = thief->GetStartingLevel();
    const int target = thief->GetTargetLevel();
    // He hops over the worlds, which scroll together.
    if (map && map->worldManager)
        Owner().SetParent(map->worldManager->Owner(), Keep::World);
    // A distance of 50 gives steps of 10 and five hops, 13 gives steps of 2 and seven hops. Below
    // 10 the division yields 0 or 1, and the floor of 1 keeps next moving, so 8 levels take eight
    // hops.
    int step = (target - current) / HOPS;
    if (step < 2)
        step = 1;
    int next = current + step;
    while (current < target) {
        const bool fast = IncreaseSpeed();
        PlayAnim(Names::StealJump, false, AnimSpeed());
        co_await Seconds(fast ? PAUSE_BEFORE_FAST : PAUSE_BEFORE);
        if (MapSoundController::HasInstance())
            MapSoundController::Instance()->PlayThiefJumpSfx();
        // The last step may overshoot and is cut to the target: from 10 to 23, next runs 12, 14
        // and on to 24, which becomes 23.
        const auto button =
            map && map->worldManager ? map->worldManager->GetLevelButton(std::min(next, target)) : Ref<SelectLevel>();
        if (button)
            Tween::Move(Owner(), button->Owner().Position(), fast ? HOP_FAST : HOP);
        co_await Seconds(fast ? PAUSE_AFTER_FAST : PAUSE_AFTER);
        next += step;
        // Without a button current cannot advance, so the level just tried decides. next has
        // already moved on, hence next - step: from 88 to 91 the third pass has next at 92 and
        // leaves at 91.
        if (button)
            current = button->ID;
        else if (next - step >= target)
            break;
    }
    // He sleeps on his level's button, and goes with it.
    if (const auto landing = map && map->worldManager ? map->worldManager->GetLevelButton(target) : nullptr) {
        Owner().SetParent(landing->Owner(), Keep::Local);
        Owner().SetLocalPosition(Vec3(0));
    }
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->EnableRayCastBlocker(false);
    PlayAnim(Names::StealDrop, false, 1);
    isSpeedUpdateRequested = false;
    if (overlay) {
        // The callback holds its own reference and tests it, since the overlay may be gone when
        // the fade ends.
        const Ref<SceneObject> dim = overlay.Get();
        Tween::Alpha(dim, 0, OVERLAY_FADE_SECONDS).OnComplete(this, [dim] {
            if (dim)
                dim->SetActive(false);
        });
    }
    thief->ThiefReachedTarget();
}

void MinionAnimation::PlaySleepAnim() {
    PlaySleepAnimationOnTarget();
    Tween::Delay(this, SLEEP_SETTLE_SECONDS, [this] { EnableMapTouch(); });
}

void MinionAnimation::PlaySleepAnimationOnTarget() {
    skeleton->Owner().SetActive(true);
    PlayAnim(Names::Sleep, true, 1);
    ProgressionBarCanvas->SetActive(true);
    // Fills the bar at once, so it does not appear with an old value until the next update.
    QelUpdate();
}

void MinionAnimation::EnableMapTouch() {
    if (const auto map = Map()) {
        map->DisableMapTouch(false);
        map->MoveCameraToIndicator();
    }
    if (const auto popup = CatchTheMinionPopupUI::Open())
        popup->ShowEventStartPopUp();
}

void MinionAnimation::PlayMinionCaughtAnim() {
    PlayAnim(Names::Caught, false, 1);
    ProgressionBarCanvas->SetActive(false);
    infoButton->SetActive(false);
}

void MinionAnimation::HideTreasureBox() {
    treasureBox->Owner().SetActive(false);
}

void MinionAnimation::OpenTreasureBox() {
    treasureBox->OpenBox();
}

// Opens the popup only while a live chase has him in the Idle state and the map's UI is active, so
// a tap during his jump or capture does nothing.
void MinionAnimation::ShowEventInfoPopUp() {
    const auto thief = CatchTheThiefController::Instance();
    if (!thief->IsEventLive() || thief->thiefState != CatchTheThiefController::ThiefState::Idle ||
        !MapUI::HasInstance() || !MapUI::Instance()->IsMapUIActive())
        return;
    if (const auto popup = CatchTheMinionPopupUI::Open())
        popup->ShowEventInfoPopUp();
}

void MinionAnimation::QelUpdate() {
    const auto thief = CatchTheThiefController::Instance();
    if (!thief->IsEventLive())
        return;
    const float share = static_cast<float>(thief->GetRemainingTime().TotalSeconds()) /
                        static_cast<float>(CatchTheThiefController::GetTotalTimeInSec());
    // With 5400 of 10800 seconds left the share is 0.5 and the bar green; with 540 it is 0.05,
    // drawn as 0.1 and red. The colour goes by the share itself, not by the drawn length.
    ProgressionSlider->SetCurValue(std::max(share, SHORTEST_BAR));
    ProgressionFill->color = share < RED_BELOW ? redBarColor : greenBarColor;
}

} // namespace zorbel
