/*
 * Shows the love tale's own world on the map and places the camera on the current level in it.
 * RunLoveTale either starts the loading effect for the map or loads the world once, takes the
 * camera's limits from its two end marks and starts ShowLoveTaleLevel. That routine waits for the
 * level buttons and clamps its target to the limits, so these have to be set first.
 * OpenMaxLevelAuto separately opens the play pop-up after a delay.
 */
#include "shell/map/LevelSelectController.h"

#include "foundation/Constants.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "shell/QelLoading.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "story/lovetale/LoveTaleEndPositionCheckMark.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleLevel.h"
#include "story/lovetale/LoveTaleMapButtonsDecorator.h"
#include "story/lovetale/LoveTaleMapUIHandler.h"

namespace zorbel {

namespace {

/// How far the camera keeps from the two ends of the tale's world.
constexpr float END_MARGIN = 3.5f;
constexpr int LAST_LEVEL_INDEX = 11;

void BlockInput(bool block) {
    if (LoveTaleMapUIHandler::HasInstance())
        LoveTaleMapUIHandler::Instance()->RayCastBlocker(block);
}

} // namespace

void LevelSelectController::RunLoveTale() {
    const auto tale = LoveTaleHandler::Instance();
    if (tale->isLevelLoadRequested) {
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
        tale->SetMapRequest(false);
        loveTaleMapLoaded = true;
    } else if (!std::exchange(loveTaleMapLoaded, true)) {
        worldManager->GetLoveTaleWorldAsync([this](Ref<MapWorld>) {
            if (const auto ends = GetComponentInChildren<LoveTaleEndPositionCheckMark>()) {
                SetMaxCamForLoveTale(ends->endPoint);
                SetMinCamForLoveTale(ends->startPoint);
            }
            finishedPositioning = true;
            HasAnyExtraWorldToLoad = false;
            StartRoutine(ShowLoveTaleLevel());
        });
    }
}

void LevelSelectController::SetMaxCamForLoveTale(Ref<SceneObject> endPoint) {
    // An end at 50 stops the camera at 46.5.
    MaxCam = endPoint->Position().y - END_MARGIN;
}

void LevelSelectController::SetMinCamForLoveTale(Ref<SceneObject> startPoint) {
    MinCam = startPoint->Position().y + END_MARGIN;
}

Routine LevelSelectController::ShowLoveTaleLevel() {
    const auto tale = LoveTaleHandler::Instance();
    // A current level of 15 would be held at index 11.
    const int index = Clamp(tale->GetCurrerntLevel(), 0, LAST_LEVEL_INDEX);
    co_await NextFrame();
    co_await Until(LoveTaleMapButtonsDecorator::HasInstance);
    const float y = LoveTaleMapButtonsDecorator::Instance()->loveTaleLevels.at(index)->Owner().Position().y;

    TouchScroller::Enabled = false;
    BlockInput(true);
    Tween::MoveY(MainCamera, Clamp(y, MinCam, MaxCam), 0).OnComplete(this, [this, tale, y] {
        isAutoScrolling = false;
        TouchScroller::Enabled = true;
        // This brings the scroller and prevY to the same height, so OnAfterFrame finds no movement
        // to carry out.
        UpdateCamPosition(y);
        // While a gift is under way or waiting, the block is left in place.
        if (!tale->giftigInProgress && !tale->IsGiftAvailable())
            BlockInput(false);
        if (!tale->MapVisited())
            tale->MarkMapVisited();
    });
}

void LevelSelectController::OpenMaxLevelAuto(float delay) {
    // A new request replaces one still waiting. Whether the tale is in progress is asked when the
    // delay is over, not when it begins.
    CancelTween();
    const auto open = [] {
        const auto tale = LoveTaleHandler::Instance();
        if (!tale->loveTaleInProgress)
            return;
        // A current level of 4 reaches the pop-up as 5.
        LoveTaleMapUIHandler::Instance()->ShowPlayPopup(tale->GetCurrerntLevel() + 1);
        tale->loveTaleLoadedByUser = false;
    };
    playPopupTweenID = Tween::Delay(this, delay, open).Id();
}

void LevelSelectController::CancelTween() {
    // The stored id is emptied in the same step, so a later call does not cancel the same tween
    // again.
    Tween::Cancel(std::exchange(playPopupTweenID, std::nullopt));
}

} // namespace zorbel
