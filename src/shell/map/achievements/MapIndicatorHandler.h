#pragma once

#include "platform/scene/Component.h"
#include "shell/map/MapUI.h"

#include <string>

namespace zorbel {

class LevelSelectController;
class MapCameraControl;

/// Builds the player icon and its off-screen copy in the look of the season.
class MapIndicatorHandler : public Component {
public:
    static constexpr const char* MIDDLE_SCREEN_INDICATOR_INITIALS = "PlayerIcon[Off]_";
    static constexpr const char* MAP_INDICATOR_INITIALS = "MapCharacterIcon_";

    Ref<LevelSelectController> levelSelectController;
    Ref<MapCameraControl> mapCameraControl;
    Ref<SceneObject> mapCharacterIconParent;
    /// Has a canvas of its own.
    Ref<SceneObject> middleScreenMapCharacterIconParent;
    FIELDS(levelSelectController, mapCameraControl, mapCharacterIconParent, middleScreenMapCharacterIconParent)

    void UpdateMapIcons();
    void SetLayerOrder(MapUI::Screen screen);

private:
    void OnCreate() override;
    void OnEnable() override;
    Ref<SceneObject> Build(const std::string& initials, Ref<SceneObject> parent);

    std::string themeName, resourcePath;
};

/// Sizes the player icon's picture, which is smaller around a Facebook photo.
class SetMapIconScale : public Component {
public:
    static constexpr float FB_SCALE = 0.27f, NON_FB_SCALE = 0.34f;
    static constexpr float FB_OFFSET = 0.24f, NON_FB_OFFSET = 0.4f;

private:
    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void Fit();
};

} // namespace zorbel
