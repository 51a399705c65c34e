/*
 * Sets up one world of the map: its height in the strip, the numbers of its buttons and gate, and
 * which of its parts are active. SetWorldId works out `minLevel` and `maxLevel`, on which Contains
 * and the later passes over the buttons rest. The buttons get their levels again when the world
 * first comes near, or in batches through InitLevelCor, and `initialized` records that either has
 * been done.
 */
#include "shell/map/worlds/MapWorld.h"

#include "foundation/QelLog.h"
#include "foundation/ui/layout/QelUILib.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/GateItem.h"
#include "shell/map/worlds/MapLandscape.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"

namespace zorbel {

COMPONENT(MapWorld);

namespace {

constexpr int BUTTONS_SORTING_ORDER = 7;
constexpr float TABLET_BUTTON_SCALE = 0.9f;
constexpr int BUTTONS_PER_PAUSE = 5;
constexpr float PAUSE_SECONDS = 0.05f;

} // namespace

void MapWorld::Place(int id, Ref<SceneObject> parent) {
    worldId = id;
    Owner().name = fmt::format("World_{}", id);
    Owner().SetParent(parent, Keep::Local);
    // World 1 stands at height 0 and world 3 at 2 * 15.36004 = 30.72008, in the parent's units.
    Owner().SetLocalPosition({0, static_cast<float>(id - 1) * MapWorldManager::WORLD_Y_SIZE, 0});
    Owner().SetActive(true);
}

void MapWorld::SetLoveTaleWorldID(int id, Ref<SceneObject> parent) {
    Place(id, parent);
}

void MapWorld::SetWorldId(int id, Ref<SceneObject> parent) {
    Place(id, parent);
    if (levels.empty())
        levels = GetComponentsInChildren<SelectLevel>(Search::All);
    // With 20 levels to a world, world 3 starts at 20 * 2 + 1 = 41 and its twenty buttons end at
    // 60. The upper end follows the buttons found, not WORLD_SIZE.
    minLevel = UnlockManager::WORLD_SIZE * (id - 1) + 1;
    maxLevel = minLevel + static_cast<int>(levels.size()) - 1;
    std::vector<float> room;
    for (int level = minLevel; const auto& button : levels) {
        room.push_back(SelectLevel::RoadRoom(level));
        button->SetLevel(level++);
        button->Owner().SetLocalScale(QelUILib::LerpResolution(TABLET_BUTTON_SCALE, 1));
    }
    if (road)
        road->MakeRoom(std::move(room));
    GetComponentInChildren<GateItem>(Search::All)->SetMyIndex(id - 1);

    const auto canvas = GetComponentInChildren<Canvas>();
    canvas->camera = MapWorldManager::Instance()->eventCamera;
    canvas->sortingLayer = SortingLayer::Default;
    canvas->sortingOrder = BUTTONS_SORTING_ORDER;
}

void MapWorld::FindButtons() {
    if (!levels.empty())
        return;
    levels = GetComponentsInChildren<SelectLevel>(Search::All);
    const int count = static_cast<int>(levels.size());
    // For levels 41 to 60 the sum is 20 + 41 = 60 + 1. A mismatch is logged and the buttons are
    // kept.
    if (count > 0 && count + minLevel != maxLevel + 1)
        QelLog::Error("{} Min ={} , Max ={} Buttons = {}", Owner().name, minLevel, maxLevel, count);
}

Ref<SelectLevel> MapWorld::GetLevel(int number) {
    FindButtons();
    for (const auto& button : levels)
        if (button->ID == number)
            return button;
    // Falls back on the object's name: for 4 it must start with "4.", where the dot keeps "45."
    // from matching.
    QelLog::Error("Level [ {} is not initilized", number);
    const std::string prefix = fmt::format("{}.", number);
    for (const auto& button : levels)
        if (button->Owner().name.starts_with(prefix))
            return button;
    QelLog::Error("{} MapWorld: Cannot find level: {}", Owner().name, number);
    return nullptr;
}

bool MapWorld::IsWorth() const {
    // A new level counts together with the one before it, so with 21 just unlocked both world 1
    // and world 2 are worth showing. At -1 the highest unlocked level decides.
    const int unlocked = LevelSelectController::NewUnlockedLevel;
    if (unlocked != -1)
        return Contains(unlocked) || Contains(unlocked - 1);
    return UnlockManager::HasInstance() && Contains(UnlockManager::MaxLevelUnlocked());
}

void MapWorld::InitializeLevels(bool near) {
    content->SetActive(near);
    // While the world is far the exchange is not reached, so the flag stays unset until the first
    // near call.
    if (!near || std::exchange(initialized, true))
        return;
    for (int level = minLevel; const auto& button : levels)
        button->SetLevel(level++);
}

Routine MapWorld::InitLevelCor() {
    FindButtons();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // This holds for 0 too, so twenty buttons take four pauses, 0.2 seconds in all.
        if (i % BUTTONS_PER_PAUSE == 0)
            co_await RealSeconds(PAUSE_SECONDS);
        levels[i]->SetLevel(minLevel + i);
    }
    initialized = true;
}

void MapWorld::SetLevelsShown(bool shown) {
    for (const auto& canvas : canvases)
        canvas->SetEnabled(shown);
    if (mapAnimations)
        mapAnimations->SetActive(shown);
}

} // namespace zorbel
