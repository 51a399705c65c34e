#pragma once

#include "platform/scene/Component.h"

#include <map>
#include <vector>

namespace zorbel {

class MapAchievementBox;
class MapWorld;
class SelectLevel;

/// Keeps the template of the achievement boxes, and a pool of level buttons for worlds that have only slots for them.
class BranchPairSetup : public Component {
public:
    static constexpr int MAXLEVEL = 50'000, MAXLEVEL_LOCAL = 50'000;
    static inline Ref<BranchPairSetup> Instance;

    Ref<SceneObject> MapAchievementBoxPrefab;
    /// Worlds that the scene holds itself.
    std::vector<Ref<MapWorld>> worlds;
    FIELDS(MapAchievementBoxPrefab, worlds)

    /// Clears what the mailbox holds for one level, on the way to the map or to the next level.
    static void ResetAllValue();

    /// A free button in the level's colour, or else a new one.
    Ref<SelectLevel> GetLevelButton(int id);
    Ref<SelectLevel> SpawnLevelButton(int id);
    Ref<SelectLevel> FindSpawnedLevelButton(int levelId) const;
    void ShowAllLevels() { SetAllLevelsShown(true); }
    void HideAllLevels() { SetAllLevelsShown(false); }
    /// Puts a box on the level once a pooled button shows it.
    void SpawnAchievmentBox(int level);

    /// These two look among `worlds`; they log an error and are empty when none holds the level.
    Ref<MapWorld> GetWorld(int number) const;
    Ref<SelectLevel> GetLevel(int number) const;

private:
    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }
    void SetAllLevelsShown(bool shown);
    Routine SpawnBoxWhenReady(int level);

    std::vector<Ref<SelectLevel>> spawnedButtons;
    std::map<int, Ref<MapAchievementBox>> spawnedBoxes;
};

} // namespace zorbel
