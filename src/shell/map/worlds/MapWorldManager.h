#pragma once

#include "foundation/QelSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

class Camera;
class MapWorld;
class SelectLevel;

/// Streams the map in. The map is a strip of 2,500 worlds of 20 levels, built from 25 scenes that are loaded as the
/// camera comes near. A world stays until the map is left.
class MapWorldManager : public QelSingletonScene<MapWorldManager> {
public:
    using OnLevel = std::function<void(Ref<SelectLevel>)>;
    using OnWorld = std::function<void(Ref<MapWorld>)>;

    /// The height of a world, in the manager's own units.
    static constexpr float WORLD_Y_SIZE = 15.36004f;
    static constexpr const char* LOVETALE = "LoveTale";
    /// The id under which the love tale's world is kept.
    static constexpr int loveTaleLevelID = 20;

    /// The main camera unless set.
    MaybeRef<Camera> eventCamera;
    FIELDS(eventCamera)

    /// The loaded worlds by id.
    std::map<int, Ref<MapWorld>> worlds;
    /// Raised when a world has been placed, before those who asked for it are answered.
    Event<> WorldAdded;

    static int GetWorldIdFromLevel(int level);
    static std::string GetSceneNameFromWorld(int world);

    int WorldCount() const { return static_cast<int>(worlds.size()); }
    bool IsWorldLoaded(int worldId) const { return worlds.contains(worldId); }
    bool IsLevelLoaded(int level) const { return IsWorldLoaded(GetWorldIdFromLevel(level)); }
    /// Logs an error and is empty for a world that is not loaded.
    Ref<MapWorld> GetWorldFromId(int worldId) const;
    /// Empty while the level's world is not loaded.
    Ref<SelectLevel> GetLevelButton(int level) const;

    /// Answers inside the call if the world is loaded, and never during the love tale.
    void GetLevelAsync(int level, OnLevel onLoaded = {});
    void GetWorldAsync(int world, OnWorld onWorldLoaded = {});
    void GetLoveTaleWorldAsync(OnWorld onWorldLoaded);
    Routine LoadLoveTaleWorldCor(OnWorld onWorldLoaded);

private:
    void OnStart() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine LoadWorldCor(int worldId, OnWorld onWorldLoaded);
    Routine TakeWorldFromScene(int worldId, std::string sceneName);
    bool IsLoading(int worldId) const;

    std::vector<int> loadingWorlds;
};

} // namespace zorbel
