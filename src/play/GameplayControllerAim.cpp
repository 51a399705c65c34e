/*
 * Turns finger positions into an angle that the arrow and the cannon share, and decides when the
 * arrow shows. In tap mode the aim points at the touch; in drag mode it turns by the finger's
 * change of direction since the last update. Moves only mark the arrow as stale, and `UpdateArrow`
 * redraws it later. The last part times the hints of the bank-shot level.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/IBubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/aim/Canon.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelSetting.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/scene/Ref.h"
#include "play/AimRules.h"
#include "play/GameplayAnimReporter.h"
#include "play/scene/GameSceneController.h"

#include <utility>

namespace zorbel {

// Measured from the resting place, so the angle holds even while a bubble is still moving into the
// cannon.
float GameplayController::GetAngle(Vec3 point) const {
    return AimRules::GetAngle(Vec2(LoadedBubblePos()), Vec2(point));
}

void GameplayController::UpdateAim() {
    if (!_loadedBubble)
        return;
    _shootArrow->UpdateArrow();
    _shootArrow->UpdateDotColor(_loadedBubble->ID);
}

void GameplayController::UpdateAim(Vec3 point) {
    downTouch = lastTouchedArea == lowerTouchArea;
    if (TapToShoot()) {
        TurnAimTo(GetAngle(downTouch ? AimRules::MirrorDownTouch(point) : point));
    } else {
        // The turn is relative: a finger that swings from 80 to 90 degrees around the cannon adds
        // 10 to the aim, wherever it points. `targetUp` must hold the previous direction, or the
        // aim jumps.
        const Vec2 direction = Normalized(Vec2(point - LoadedBubblePos()));
        TurnAimTo(_shootArrow->Owner().LocalAngle() + AimRules::GetSignedAngle(targetUp, direction));
        targetUp = direction;
    }
    needUpdateArrowPosition = true;
}

void GameplayController::TurnAimTo(float angle) {
    angle = AimRules::ClampToFan(angle);
    _shootArrow->Owner().SetLocalAngle(angle);
    canon->RotateCanon(angle);
}

void GameplayController::ShowAim() {
    // Must come before the flags are set, because it clears `_usingArrow`.
    ResetArrow();
    _usingArrow = _displayingArrow = true;
    _shootArrow->Owner().SetActive(true);
    UpdateAim();
}

void GameplayController::HideAim() {
    _displayingArrow = false;
    _shootArrow->Owner().SetActive(false);
}

void GameplayController::CancelAim() {
    HideAim();
    CancelTouchCalls();
    _shootArrow->Owner().SetLocalAngle(0);
    canon->ResetCanon(0);
    touchDownTime = 0;
    lastTouchedArea = nullptr;
    isTouchBeganFromCannonBottom = false;
    gameSceneController->SetTopHeaderAlpha(1);
    GameplayAnimReporter::Instance()->Normal();
}

void GameplayController::ResetArrow() {
    _usingArrow = false;
    _shootArrow->CreateDots();
    _shootArrow->UpdateArrow();
    if (_loadedBubble)
        _shootArrow->UpdateDotColor(_loadedBubble->ID, true);
}

// While the arrow is hidden the flag is left set, so a pending change is drawn once the arrow
// shows again.
void GameplayController::UpdateArrow() {
    if (_displayingArrow && std::exchange(needUpdateArrowPosition, false))
        _shootArrow->UpdateArrow();
}

void GameplayController::OnAimSettingUpdate() {
    if (!QelSetting::HasInstance())
        return;
    if (TapToShoot()) {
        if (_usingArrow || _displayingArrow)
            CancelAim();
    } else if (_loadedBubble && !isGameAboutToWin) {
        // `CancelAim` leaves the angle at 0, which here means that no aim has been chosen; other
        // angles are kept.
        const float angle = _shootArrow->Owner().LocalAngle();
        TurnAimTo(angle == 0 ? AimRules::STRAIGHT_UP : angle);
        if ((_bubbleBoard && !_bubbleBoard->IsMoving()) || levelType == LevelType::Circular)
            ShowAim();
    }
}

void GameplayController::OnBoardStopMoving() {
    if (!TapToShoot() && !_displayingArrow && !isGameAboutToWin && gameStarted && _loadedBubble &&
        !_loadedBubble->isMoving)
        ShowAim();
}

bool GameplayController::IsAimHelperEnable() const {
    // `find` leaves the map unchanged; a boost that was never marked counts as off.
    const auto arrow = preLvlBoosterActivated.find(BoostType::Arrow);
    return arrow != preLvlBoosterActivated.end() && arrow->second && !IsEndless();
}

int GameplayController::ReboundTutorialColor() const {
    const int color = GetBubbleBoard()->NearestComboColor(REBOUND_TUTORIAL_INVALID_COLOR);
    return color != -1 ? color : _bubbleBoard->GetBubbleFromBottom(REBOUND_TUTORIAL_INVALID_COLOR);
}

void GameplayController::UpdateValueForRebound() {
    if (GlobalData::Level != REBOUND_TUTORIAL_LEVEL)
        return;
    QelExtensions::SafeSetActive(reboundAimHelper, false);
    comboColorId.reset();
    ++bubbleFired;
}

// Shots 3, 6, 9 and so on qualify, if a combo colour differing from the last hint's is set. A
// skipped hint uses up no direction; the four queued ones alternate 1 and -1, then hints end.
void GameplayController::ShowReboundHelper() {
    constexpr int SHOTS_BETWEEN_HINTS = 3;
    if (GlobalData::Level != REBOUND_TUTORIAL_LEVEL || !reboundAimHelper || isGameAboutToWin || bubbleFired == 0 ||
        bubbleFired % SHOTS_BETWEEN_HINTS != 0 || comboColorId == prevComboColorId || reboundDirQueue.empty())
        return;
    prevComboColorId = comboColorId;
    reboundAimHelper->SetLocalScale(Vec3(reboundDirQueue.front(), 1, 1));
    reboundDirQueue.pop_front();
    reboundAimHelper->SetActive(true);
}

} // namespace zorbel
