/*
 * Drives a frame of play and turns the player's finger into aiming, shooting or swapping bubbles.
 * While a level is in play, each frame restocks the cannon, then reads one touch and hands it on
 * by phase. The steps of a touch share the area where the aim began, the time of the press, and a
 * flag for a low press that becomes an aim only when held. This state is cleared once the shot
 * that reads it is done. The double-tap speed-up is switched on and off by the victory routines.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/IBubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelSetting.h"
#include "foundation/input/QelTouchInput.h"
#include "foundation/input/TouchDetector.h"
#include "foundation/loop/TimeScalor.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiEvents.h"
#include "play/AimRules.h"
#include "play/GameplayAnimReporter.h"
#include "play/scene/GameSceneController.h"
#include "shell/map/LevelSelectController.h"
#include "story/lantern/LanternHandler.h"
#include "story/lantern/LanternPet.h"

#include <algorithm>

namespace zorbel {

namespace {

// Serves twice: as the hold that turns a low press into an aim, and as the wait from the start of
// an aim to its animation. A held low press therefore animates only after about 1.28 seconds.
constexpr float AIM_ANIMATION_DELAY = 0.64f;
constexpr float HIDE_TOP_HUD_DELAY = 0.18f;
/// The longest touch that shoots when the aim is dragged.
constexpr float SHOOT_TOUCH_TIME_DIFF = 0.2f;
constexpr float FADED_HEADER_ALPHA = 0.2f;
constexpr float HURRIED_LOADING_TIME = 0.1f;
constexpr float FAST_FORWARD = 2;
/// The name of the delayed calls that belong to the current touch.
constexpr std::string_view TOUCH_CALLS = "touch";

// Null also while the lantern is off, so callers need to test only the pet.
Ref<LanternPet> ActivePet() {
    if (!LanternHandler::HasInstance() || !LanternHandler::Instance()->IsLanternActived())
        return nullptr;
    return LanternHandler::Instance()->lanternPet;
}

} // namespace

void GameplayController::OnFrame() {
    if (gameStarted && !gameEnded && !gamePaused)
        StepPlay();
    else
        StepReadyGo();
    if (!HasPendingKill())
        ExecuteBubbleLists();
    UpdateHUD();
    // A finger at rest is skipped by ReadTouch, so the hold has to be watched here. BeginAim
    // lowers the flag, which keeps this from running again for the same press.
    if (isTouchBeganFromCannonBottom && Time::Scaled() - touchDownTime > AIM_ANIMATION_DELAY)
        BeginAim(lowerTouchArea, touchLastPos);
}

void GameplayController::StepPlay() {
    if (!_waitingBubble)
        CreateBubbleBullet();
    // The bubble made just above can be loaded in the same frame, provided it is at rest and no
    // shot is in the air.
    if (!_loadedBubble && _waitingBubble && !_waitingBubble->isMoving && _flyingBubbles.empty())
        LoadBubbleBullet();
    if (needUpdateBullet)
        UpdateBulletBubbles();
    UpdateTouchInput();
    UpdateArrow();
}

void GameplayController::SetIsGameTouchActive(bool active) {
    isGameTouchActive = active;
    if (gameSceneController)
        gameSceneController->EnableBoostButtons(active);
}

bool GameplayController::TapToShoot() const {
    // Endless play and a game without settings use tap to shoot, whatever the player chose.
    return IsEndless() || !QelSetting::HasInstance() || QelSetting::Instance()->userSetting.tapToShoot;
}

bool GameplayController::IsReadyToAim() const {
    return IsGameTouchable() && HasLoadedBubbleInPosition() && !isLoadingBubbleMoving() && !IsWaitingForDrops() &&
           !IsBoardBusy();
}

bool GameplayController::IsBoardBusy() const {
    const auto board = GetBubbleBoard();
    return board && (board->IsBiggerPowerActivated() || board->needUpdateMoving);
}

bool GameplayController::IsWaitingForDrops() const {
    return DROP_SHALL_WAIT_FOR_KILL() && (_bubbleBoard->IsMoving() || IsKillPending());
}

bool GameplayController::IsOverUi(Vec3 point) const {
    return UiEvents::IsOverUi(Vec2(MainCamera->WorldToScreenPoint(point)));
}

Ref<Collider> GameplayController::TouchAreaAt(Vec3 point) const {
    // The order decides which area wins where two overlap. An area that is switched off is passed
    // over, which is how BeginAim takes the swap area out of play during an aim.
    for (const auto& area : {swapBubbleArea, upperTouchArea, lowerTouchArea})
        if (area->IsActiveAndEnabled() && area->Contains(Vec2(point)))
            return area;
    return nullptr;
}

void GameplayController::UpdateTouchInput() {
    if (!isGameTouchActive || !_loadedBubble)
        return;
    if (isLoadingBubbleMoving() && QelTouchInput::IsTouch()) {
        FinishLoadingBubbleMove();
    } else if (HasLoadedBubbleInPosition()) {
        if (!IsWaitingForDrops())
            ReadTouch();
    } else if (boostLoadingState == BoostLoadingState::Loaded && IsLoadedBubbleIsBoost()) {
        _loadedBubble->Owner().SetPosition(LoadedBubblePos());
    }
}

void GameplayController::ReadTouch() {
    const auto touches = Input::Touches();
    // Resting fingers are skipped so that one held still does not hide another that moves. Only
    // the first match is handled in a frame.
    const auto touch = std::ranges::find_if(touches, [](auto each) { return each.phase != TouchPhase::Stationary; });
    if (touch == touches.end())
        return;
    const Vec3 point = MainCamera->ScreenToWorldPoint(touch->position);
    if (touch->phase == TouchPhase::Began)
        TouchBegan(point);
    else if (touch->phase == TouchPhase::Moved)
        TouchMoved(point);
    else if (touch->phase == TouchPhase::Ended)
        TouchEnded(point);
}

void GameplayController::FinishLoadingBubbleMove() {
    _loadedBubble->tweenDuration = HURRIED_LOADING_TIME;
    // A boost does not wait for the shortened tween: it is put in place and marked as at rest at
    // once.
    if (boostLoadingState == BoostLoadingState::Loaded && IsLoadedBubbleIsBoost()) {
        _loadedBubble->Owner().SetPosition(LoadedBubblePos());
        _loadedBubble->isMoving = false;
    }
}

void GameplayController::TouchBegan(Vec3 point) {
    if (!HasLoadedBubbleInPosition() || IsOverUi(point) || !IsGameTouchable() || IsBoardBusy())
        return;
    if (const auto pet = ActivePet(); pet && pet->IsPointerOverPet)
        return;
    const auto area = TouchAreaAt(point);
    if (area == upperTouchArea) {
        BeginAim(area, point);
        touchDownTime = Time::Scaled();
    } else if (area != lowerTouchArea) {
        // A point outside the three areas comes here as null, and CheckSwap turns it down.
        CheckSwap(area);
    } else if (touchDownTime == 0) {
        // Becomes an aim only if it is held, since the boost buttons are close by.
        touchDownTime = Time::Scaled();
        // OnFrame starts the aim from this point once the hold is long enough. The test for zero
        // keeps repeated calls from TouchMoved from restarting the clock.
        touchLastPos = point;
        isTouchBeganFromCannonBottom = true;
    }
}

void GameplayController::BeginAim(Ref<Collider> area, Vec3 point) {
    lastTouchedArea = area;
    OnTouchDown();
    if (TapToShoot()) {
        UpdateAim(point);
        ShowAim();
    } else {
        _usingArrow = true;
        targetUp = Normalized(Vec2(point - LoadedBubblePos()));
    }
    gameSceneController->EnableBottomPanelRaycast(false);
    swapBubbleArea->Owner().SetActive(false);
    isTouchBeganFromCannonBottom = false;
}

void GameplayController::OnTouchDown() {
    // Calls left from an earlier press would otherwise run during this one. TouchEnded cancels
    // them too, so a tap shorter than 0.18 seconds neither fades the header nor plays the aim
    // animation.
    CancelTouchCalls();
    CallAfter(AIM_ANIMATION_DELAY, [this] { AimAnimation(); }, TOUCH_CALLS);
    CallAfter(HIDE_TOP_HUD_DELAY, [this] { UpdateTopHud(); }, TOUCH_CALLS);
}

void GameplayController::CancelTouchCalls() {
    CancelCalls(TOUCH_CALLS);
}

void GameplayController::AimAnimation() {
    isAimAnimationPlayed = true;
    GameplayAnimReporter::Instance()->Aim();
}

void GameplayController::UpdateTopHud() {
    if (bubbleBoardObject->Position().y > topLimit)
        gameSceneController->SetTopHeaderAlpha(GetGameType() == GameType::Normal ? FADED_HEADER_ALPHA : 1);
}

void GameplayController::TouchMoved(Vec3 point) {
    // A touch that began on the pet starts to aim when it leaves it.
    if (const auto pet = ActivePet(); !_usingArrow && pet && !pet->IsPointerOverPet && !IsBoardBusy())
        TouchBegan(point);
    if (IsOverUi(point) || !IsGameTouchable() || !_displayingArrow)
        return;
    touchLastPos = point;
    if (!_usingArrow)
        return;
    // Outside the area where it began, a tap-to-shoot aim is dropped, while a dragged one keeps
    // its last direction.
    if (lastTouchedArea && TouchAreaAt(point) == lastTouchedArea)
        UpdateAim(point);
    else if (TapToShoot())
        CancelAim();
}

void GameplayController::TouchEnded(Vec3 point) {
    CancelTouchCalls();
    gameSceneController->EnableBottomPanelRaycast(true);
    gameSceneController->SetTopHeaderAlpha(1);
    swapBubbleArea->Owner().SetActive(true);
    downTouch = false;

    // A low press that was not held long enough still has its flag up here, and so does not shoot.
    const bool canShoot = _usingArrow && !isTouchBeganFromCannonBottom && !IsOverUi(point) && IsGameTouchable() &&
                          _loadedBubble && !_loadedBubble->isMoving && CanLoadBoostBubble();
    if (canShoot) {
        ShootOnRelease(point);
        _usingArrow = false;
    }
    if (TapToShoot())
        CancelAim();
    else if (canShoot)
        GameplayAnimReporter::Instance()->Normal();
    lastTouchedArea = nullptr;
    isTouchBeganFromCannonBottom = false;
    touchDownTime = 0;
}

void GameplayController::ShootOnRelease(Vec3 point) {
    if (!TapToShoot()) {
        // A press at 10.0 released at 10.15 shoots along the arrow; released at 10.3, it does not
        // hide the aim. An aim that came from holding the lower area is already past 0.64 seconds,
        // so its release does not shoot in this mode.
        if (Time::Scaled() - touchDownTime < SHOOT_TOUCH_TIME_DIFF) {
            ShootBubble(_shootArrow->Owner().LocalAngle(), point);
            HideAim();
        } else {
            isAimAnimationPlayed = false;
        }
        return;
    }
    const auto area = TouchAreaAt(point);
    const bool beganBelow = lastTouchedArea == lowerTouchArea;
    // TouchEnded has switched the swap area on again by now, so a low aim released over it is
    // found there and has to be accepted.
    if (lastTouchedArea && (area == lastTouchedArea || (beganBelow && area == swapBubbleArea))) {
        lastShoot = Time::Scaled();
        ShootBubble(beganBelow ? AimRules::MirrorDownTouch(point) : point);
    }
}

bool GameplayController::CheckSwap(Ref<Collider> area) {
    if (area != swapBubbleArea || !swapBubbleArea->IsActiveAndEnabled() || LevelSelectController::UsingLevelUp ||
        gameSceneController->isCrownRushPanelActive || !CanLoadBoostBubble() || isTouchBeganFromCannonBottom ||
        !_loadedBubble || _loadedBubble->isMoving)
        return false;
    SwapCannonBubbles();
    return true;
}

void GameplayController::ListenForDoubleTap() {
    TouchDetector::Instance()->BindListener(this, &GameplayController::OnDoubleTap);
}

void GameplayController::OnDoubleTap() {
    if (!IsEndless())
        TimeScalor::Instance()->SetTimeScale(FAST_FORWARD);
}

// Undoes both halves of the speed-up. If the listener stayed bound, a later double tap would set
// the faster time again.
void GameplayController::EndFastForward() {
    TimeScalor::Instance()->SetTimeScale(1);
    TouchDetector::Instance()->UnBind(this, &GameplayController::OnDoubleTap);
}

// Only asks, despite its name: true while time runs faster than normal. The victory routines use
// it to cut their shows short.
bool GameplayController::EndFast() const {
    return Time::Scale() > 1;
}

} // namespace zorbel
