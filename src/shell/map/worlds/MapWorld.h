#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

#include <vector>

namespace zorbel {

class Canvas;
class MapRoad;
class SelectLevel;

/// The root of one world of the map: twenty level buttons, the landscape around them and the gate at the top.
class MapWorld : public Component, public DragHandler {
public:
    /// The art and the buttons, active only near the camera.
    Ref<SceneObject> content;
    /// In level order. Left empty, it is filled with the buttons below the world.
    std::vector<Ref<SelectLevel>> levels;
    MaybeRef<SceneObject> mapAnimations;
    std::vector<Ref<Canvas>> canvases;
    /// Spaces the buttons out; told which of them take more room once their levels are known.
    MaybeRef<MapRoad> road;
    int minLevel = 0, maxLevel = 0;
    FIELDS(content, levels, mapAnimations, canvases, road, minLevel, maxLevel)

    int WorldId() const { return worldId; }
    /// Numbers the buttons and the gate, and puts the world at its height under `parent`.
    void SetWorldId(int id, Ref<SceneObject> parent);
    /// Only places it: the love tale sets up its own buttons.
    void SetLoveTaleWorldID(int id, Ref<SceneObject> parent);

    bool Contains(int level) const { return minLevel <= level && level <= maxLevel; }
    /// Logs errors and is empty when the world has no such button.
    Ref<SelectLevel> GetLevel(int number);
    /// Whether the player is in this world, or on the way into or out of it.
    bool IsWorth() const;

    void SetVisibility(bool isNearCamera) { InitializeLevels(isNearCamera); }
    /// The canvases and the ambient animations, which rest while another panel covers the map.
    void ShowLevels() { SetLevelsShown(true); }
    void HideLevels() { SetLevelsShown(false); }
    /// Sets the buttons up a few at a time.
    Routine InitLevelCor();

private:
    /// The world takes the drags, so that one that scrolls the map from a button does not end as a tap on it.
    void OnDrag(const PointerEvent&) override {}
    void InitializeLevels(bool near);
    void SetLevelsShown(bool shown);
    void FindButtons();
    void Place(int id, Ref<SceneObject> parent);

    int worldId = 0;
    bool initialized = false;
};

} // namespace zorbel
