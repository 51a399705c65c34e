/*
 * Loads worlds on request, each from a scene, and keeps them by id in `worlds`. A request starts a
 * routine that waits while the same world is being loaded, takes it from its scene if it is still
 * missing, and then answers the callback. TakeWorldFromScene holds the id in `loadingWorlds` while
 * it works, puts the world under the manager, unloads the scene it came from and raises
 * WorldAdded.
 */
#include "shell/map/worlds/MapWorldManager.h"

#include "foundation/QelLog.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "shell/QelSceneManager.h"
#include "shell/map/worlds/MapWorld.h"
#include "shell/map/worlds/SelectLevel.h"
#include "story/lovetale/LoveTaleHandler.h"

#include <algorithm>

namespace zorbel {

// The controller asks for its first world as soon as it is enabled.
COMPONENT_ORDERED(MapWorldManager, -10);

namespace {

bool IsLoveTaleRunning() {
    return LoveTaleHandler::Instance()->loveTaleInProgress;
}

Ref<MapWorld> FindWorldIn(const Ref<Scene>& scene) {
    if (scene)
        for (const auto& root : scene->Roots())
            if (const auto world = root->GetComponentInChildren<MapWorld>(Search::All))
                return world;
    return nullptr;
}

} // namespace

int MapWorldManager::GetWorldIdFromLevel(int level) {
    // Levels count from 1, hence the shift: level 20 gives 19 / 20 + 1 = 1, and level 21 gives 20
    // / 20 + 1 = 2.
    return (level - 1) / UnlockManager::WORLD_SIZE + 1;
}

std::string MapWorldManager::GetSceneNameFromWorld(int world) {
    // The scenes repeat up the map: with 25 of them, world 25 uses MapWorld025 and world 26
    // MapWorld001 again.
    return fmt::format("MapWorld{:03}", (world - 1) % UnlockManager::UNIQUE_WORLDS + 1);
}

void MapWorldManager::OnStart() {
    if (!eventCamera)
        eventCamera = Camera::Main();
}

Ref<MapWorld> MapWorldManager::GetWorldFromId(int worldId) const {
    if (const auto found = worlds.find(worldId); found != worlds.end())
        return found->second;
    QelLog::Error("Returning null world:{}", worldId);
    return nullptr;
}

Ref<SelectLevel> MapWorldManager::GetLevelButton(int level) const {
    return IsLevelLoaded(level) ? GetWorldFromId(GetWorldIdFromLevel(level))->GetLevel(level) : nullptr;
}

bool MapWorldManager::IsLoading(int worldId) const {
    return std::ranges::find(loadingWorlds, worldId) != loadingWorlds.end();
}

void MapWorldManager::GetLevelAsync(int level, OnLevel onLoaded) {
    if (IsLoveTaleRunning())
        return;
    const int worldId = GetWorldIdFromLevel(level);
    // A call with a callback goes through even while the world is loading, since its caller waits
    // for an answer. Without one it only preloads, and a second load of the same world would add
    // nothing.
    if (onLoaded)
        GetWorldAsync(worldId, [level, onLoaded](Ref<MapWorld> world) { onLoaded(world->GetLevel(level)); });
    else if (!IsLoading(worldId))
        GetWorldAsync(worldId);
}

void MapWorldManager::GetWorldAsync(int world, OnWorld onWorldLoaded) {
    StartRoutine(LoadWorldCor(world, std::move(onWorldLoaded)));
}

void MapWorldManager::GetLoveTaleWorldAsync(OnWorld onWorldLoaded) {
    StartRoutine(LoadLoveTaleWorldCor(std::move(onWorldLoaded)));
}

Routine MapWorldManager::LoadWorldCor(int worldId, OnWorld onWorldLoaded) {
    // Once the earlier request has placed the world, this one finds it in `worlds` and does not
    // load the scene again.
    co_await While([this, worldId] { return IsLoading(worldId); });
    if (!IsWorldLoaded(worldId))
        co_await TakeWorldFromScene(worldId, IsLoveTaleRunning() ? LOVETALE : GetSceneNameFromWorld(worldId));
    if (!IsWorldLoaded(worldId))
        QelLog::Error("Cannot find map world in newly spawned scene");
    else if (onWorldLoaded)
        onWorldLoaded(GetWorldFromId(worldId));
}

Routine MapWorldManager::LoadLoveTaleWorldCor(OnWorld onWorldLoaded) {
    if (!IsWorldLoaded(loveTaleLevelID))
        co_await TakeWorldFromScene(loveTaleLevelID, LOVETALE);
    if (IsWorldLoaded(loveTaleLevelID) && onWorldLoaded)
        onWorldLoaded(GetWorldFromId(loveTaleLevelID));
}

Routine MapWorldManager::TakeWorldFromScene(int worldId, std::string sceneName) {
    loadingWorlds.push_back(worldId);
    const SceneLoad load = QelSceneManager::LoadSceneAsyncAdditive(sceneName);
    co_await load;
    const auto world = FindWorldIn(load.Result());
    if (!world)
        co_return;
    // Until it is placed it stands at the foot of the map, where it must not be seen.
    world->Owner().SetActive(false);
    co_await NextFrame();

    // Either call moves the world under the manager, which must happen before its scene is
    // unloaded below.
    if (sceneName == LOVETALE)
        world->SetLoveTaleWorldID(worldId, Owner());
    else
        world->SetWorldId(worldId, Owner());
    // Entered before the id leaves `loadingWorlds`, with no pause between, so a waiting request
    // that wakes finds the world.
    worlds[worldId] = world;
    std::erase(loadingWorlds, worldId);
    Scenes::Unload(load.Result());
    WorldAdded.Raise();
}

} // namespace zorbel
