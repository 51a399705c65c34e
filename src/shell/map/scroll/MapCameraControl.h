#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace zorbel {

class Camera;
class LevelSelectController;
class TweenMe;

/// Shows a marker at the edge of the screen while the player icon is out of view. A tap on it scrolls back.
class MapCameraControl : public Component {
public:
    static constexpr float TWEEN_TIME = 0.45f;

    Ref<LevelSelectController> levelSelectController;
    /// Added to the icon's position.
    Vec3 offset{0};
    MaybeRef<SceneObject> playerIndicator;
    Ref<Camera> targetCamera;
    /// Where the marker rests.
    Ref<SceneObject> iconPosition;
    MaybeRef<TweenMe> movingPlayerIndicator;
    FIELDS(levelSelectController, offset, playerIndicator, targetCamera, iconPosition, movingPlayerIndicator)

    void UpdateMapIconReferences(Ref<SceneObject> midScreenIcon, Ref<SceneObject> mainIcon);
    void OnClickMovingIcon();
    /// Loads the map again, on the highest level.
    void UpdatePlayerIcon();
    ACTIONS(OnClickMovingIcon, UpdatePlayerIcon)

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { CancelMoves(); }
    void SetUpMarker();
    bool IsIconOutOfView() const;
    void MoveOut();
    void MoveIn();
    int MoveMarkerTo(Ref<SceneObject> target);
    void CancelMoves();

    bool isOutOfView = false;
    std::optional<int> outTween, inTween;
    Vec3 oldPosition{0};
};

} // namespace zorbel
