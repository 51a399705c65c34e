/*
 * Watches this object's position each frame and, when the player icon crosses the edge of view,
 * slides the marker out to its resting place or back to the icon. OnFrame acts only on a change of
 * isOutOfView, which SetUpMarker initialises again whenever the icons are replaced. At most one of
 * outTween and inTween is set, since each move cancels the other first.
 */
#include "shell/map/scroll/MapCameraControl.h"

#include "foundation/Constants.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "shell/QelLoading.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(MapCameraControl);

void MapCameraControl::OnStart() {
    oldPosition = Owner().Position();
    SetUpMarker();
}

void MapCameraControl::UpdateMapIconReferences(Ref<SceneObject> midScreenIcon, Ref<SceneObject> mainIcon) {
    movingPlayerIndicator = midScreenIcon->GetComponent<TweenMe>();
    playerIndicator = mainIcon->Child(0);
    SetUpMarker();
}

void MapCameraControl::SetUpMarker() {
    if (!movingPlayerIndicator)
        return;
    CancelMoves();
    movingPlayerIndicator->Owner().SetActive(false);
    movingPlayerIndicator->GetComponent<Button>()->onClick.AddOnce(this, &MapCameraControl::OnClickMovingIcon);
    isOutOfView = IsIconOutOfView();
}

// Tests a circle around this object, not the screen's rectangle: with an orthographicSize of 5 and
// no offset, an icon 6 units away is out of view.
bool MapCameraControl::IsIconOutOfView() const {
    return Distance(Vec2(playerIndicator->Position() + offset), Vec2(Owner().Position())) >
           targetCamera->orthographicSize;
}

void MapCameraControl::OnFrame() {
    const Vec3 position = Owner().Position();
    if (!playerIndicator || position == std::exchange(oldPosition, position) || IsIconOutOfView() == isOutOfView)
        return;
    isOutOfView = !isOutOfView;
    if (isOutOfView)
        MoveOut();
    else
        MoveIn();
}

void MapCameraControl::MoveOut() {
    if (outTween)
        return;
    CancelMoves();
    // The marker is put on the icon before it is shown, so that it seems to leave from there.
    movingPlayerIndicator->Owner().SetPosition(playerIndicator->Position());
    movingPlayerIndicator->Show();
    outTween = MoveMarkerTo(iconPosition);
}

void MapCameraControl::MoveIn() {
    if (inTween)
        return;
    CancelMoves();
    inTween = MoveMarkerTo(playerIndicator);
    movingPlayerIndicator->CloseDisable();
}

// Each step starts from where the marker already is, so it closes in faster than evenly: at shares
// 0.25, 0.5 and 1, a gap of 100 shrinks to 75, 37.5 and 0. The target's position is read at each
// step, so a target that moves is still met.
int MapCameraControl::MoveMarkerTo(Ref<SceneObject> target) {
    const auto step = [marker = Ref(&movingPlayerIndicator->Owner()), target](float share) {
        marker->SetPosition(Lerp(marker->Position(), target->Position(), share));
    };
    return Tween::Value(this, 0.f, 1.f, TWEEN_TIME, step).SetRealTime().Id();
}

void MapCameraControl::CancelMoves() {
    Tween::Cancel(std::exchange(outTween, std::nullopt));
    Tween::Cancel(std::exchange(inTween, std::nullopt));
}

void MapCameraControl::OnClickMovingIcon() {
    levelSelectController->MoveCameraToIndicator();
}

void MapCameraControl::UpdatePlayerIcon() {
    // Set before the load, so that the new map finds it.
    LevelSelectController::LastVisit = UnlockManager::MaxLevelUnlocked();
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
}

} // namespace zorbel
