/*
 * Flies a probe across the board and shows the aim markers once it has met a bubble. While
 * `simulate` is set, each frame moves the probe by one step and then refreshes the markers.
 * `UpdatePrediction` reloads the probe's start and direction from the cannon. The hit flag links
 * the two halves of the frame: `Step` sets it and `ShowMarkers` reads it.
 */
#include "board/aim/AimPredictor.h"

#include "board/BubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/bubble/Bubble.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(AimPredictor);
COMPONENT(PredictorObj);

namespace {

/// The probe's stride when it looks for a free cell, and how far above the true bounce it sets off again.
constexpr float DELTA = 0.1f, ERROR = 0.05f;
constexpr float LEFT_MARGIN = GameplayController::LeftWall + Bubble::BUBBLE_COLLIDE_RADIUS;
constexpr float RIGHT_MARGIN = GameplayController::RightWall - Bubble::BUBBLE_COLLIDE_RADIUS;

Vec3 AimDirection() {
    return GameplayController::Instance()->_shootArrow->Owner().Right();
}

} // namespace

void AimPredictor::OnStart() {
    isCircularLevel = GlobalData::IsCircularLevel();
}

Ref<BubbleBoard> AimPredictor::Board() {
    // Fetched on first use and kept, so later steps do not ask the controller again.
    if (!board)
        board = GameplayController::Instance()->GetBubbleBoard();
    return board;
}

void AimPredictor::UpdatePrediction() {
    // With the default `Single_Frame` the probe's position and direction stay untouched.
    if (predictionType != PredictionType::Per_Frame)
        return;
    startPos = GameplayController::Instance()->GetLoadedBubblePos();
    direction = AimDirection();
}

void AimPredictor::DisableAssist() {
    predictionObj->SetActive(false);
    predictionObjForBombRush->SetActive(false);
    normalAimHelper->SetActive(false);
}

void AimPredictor::OnFrame() {
    if (!simulate)
        return;
    Step();
    ShowMarkers();
}

void AimPredictor::Step() {
    // The bubble test comes first, so a probe that is both past a margin and touching a bubble
    // counts as a hit.
    if (Board()->MeetAnyBubble(startPos)) {
        bubbleHit = true;
        aimTargetHelper->SetPosition(Board()->GetBubbleMeetPosition(startPos, direction * DELTA));
    } else if (startPos.x < LEFT_MARGIN || startPos.x > RIGHT_MARGIN) {
        const float margin = Clamp(startPos.x, LEFT_MARGIN, RIGHT_MARGIN);
        // Slides back along the flight line to the margin. With direction (0.6, 0.8) and an
        // overshoot of 0.1 on the right, y changes by -0.1 * 0.8 / 0.6, about -0.133, and then
        // rises by `ERROR`.
        startPos.y += (margin - startPos.x) * direction.y / direction.x + ERROR;
        startPos.x = margin;
        direction = AimDirection() * Vec3(-1, 1, 1);
        aimTargetHelper->SetPosition(startPos);
    }
    startPos += direction * Time::STEP;
}

void AimPredictor::ShowMarkers() {
    const auto controller = GameplayController::Instance();
    if (!bubbleHit || !controller->HasLoadedBubble()) {
        DisableAssist();
        return;
    }
    const bool hasBomb = controller->HasLoadedBoostBall(BubbleIds::BOMB);
    // On a circular level a loaded bomb leaves both bomb markers as they were.
    if (hasBomb && !isCircularLevel) {
        const bool isRush = BubbleBoard::IsRushLive(BubbleIds::BOMB);
        predictionObjForBombRush->SetActive(isRush);
        predictionObj->SetActive(!isRush);
    }
    normalAimHelper->SetActive(controller->IsUsingAimBooster && !hasBomb);
}

void PredictorObj::OnFrame() {
    const float x = Owner().Position().x;
    spriteRenderer->Owner().SetActive(x >= GameplayController::LeftWall && x <= GameplayController::RightWall);
}

} // namespace zorbel
