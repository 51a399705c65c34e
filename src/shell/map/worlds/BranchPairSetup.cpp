/*
 * Level buttons are handed out from a pool that grows when no free button has the wanted theme,
 * and are found again by the level they show. Achievement boxes depend on that pool: each waits in
 * a routine until a button carries its level, then takes that button's position. Lookups through
 * `worlds` are separate and never touch the pool.
 */
#include "shell/map/worlds/BranchPairSetup.h"

#include "foundation/QelLog.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/achievements/MapAchievementBox.h"
#include "shell/map/worlds/MapSpriteLoader.h"
#include "shell/map/worlds/MapWorld.h"
#include "shell/map/worlds/SelectLevel.h"

namespace zorbel {

COMPONENT(BranchPairSetup);

void BranchPairSetup::ResetAllValue() {
    LevelSelectController::FinishedSetup = false;
    LevelSelectController::UsingLevelUp = false;
    LevelSelectController::IsSecondWitchAttack = false;
}

void BranchPairSetup::OnCreate() {
    Instance = this;
    MapAchievementBoxPrefab->SetActive(false);
}

// `IsActive` is the claim on a button, set before it is returned so that the next call cannot hand
// out the same one. The button's `ID` is not set here, so a reused button keeps its old one until
// the caller changes it.
Ref<SelectLevel> BranchPairSetup::GetLevelButton(int id) {
    const LevelButtonTheme theme = MapSpriteLoader::Instance()->GetLevel(id).theme;
    for (const auto& button : spawnedButtons) {
        if (!button->IsActive && button->theme == theme) {
            button->IsActive = true;
            return button;
        }
    }
    return SpawnLevelButton(id);
}

// Adds to the pool without looking for a free button first; the new one is already claimed.
Ref<SelectLevel> BranchPairSetup::SpawnLevelButton(int id) {
    const LevelButtonThemeSet& set = MapSpriteLoader::Instance()->GetLevel(id);
    const auto button = Instantiate<SceneObject>(set.buttonPrefab)->GetComponentInChildren<SelectLevel>();
    button->theme = set.theme;
    button->IsActive = true;
    spawnedButtons.push_back(button);
    return button;
}

// Goes by `ID` alone, whether or not the button is claimed; empty when no button matches.
Ref<SelectLevel> BranchPairSetup::FindSpawnedLevelButton(int levelId) const {
    for (const auto& button : spawnedButtons)
        if (button->ID == levelId)
            return button;
    return nullptr;
}

// Shows or hides the objects only; the claims in the pool stay as they are.
void BranchPairSetup::SetAllLevelsShown(bool shown) {
    for (const auto& button : spawnedButtons)
        button->Owner().SetActive(shown);
}

void BranchPairSetup::SpawnAchievmentBox(int level) {
    // The empty entry reserves the level before the routine starts, so a second request made
    // during the wait does not create a second box.
    if (spawnedBoxes.try_emplace(level).second)
        StartRoutine(SpawnBoxWhenReady(level));
}

Routine BranchPairSetup::SpawnBoxWhenReady(int level) {
    co_await Until([this, level] { return static_cast<bool>(FindSpawnedLevelButton(level)); });
    const auto box = Instantiate(MapAchievementBoxPrefab);
    box->SetParent(Owner(), Keep::World);
    box->SetPosition(FindSpawnedLevelButton(level)->Owner().Position());
    box->SetActive(true);
    spawnedBoxes[level] = box->GetComponent<MapAchievementBox>();
    spawnedBoxes[level]->Initialize(level);
}

Ref<MapWorld> BranchPairSetup::GetWorld(int number) const {
    // Numbers out of range fall to the nearest end: 0 looks up level 1, and 60,000 looks up
    // 50,000.
    number = Clamp(number, 1, MAXLEVEL);
    for (const auto& world : worlds)
        if (world->Contains(number))
            return world;
    QelLog::Error("Cannot find MapWorld for level: {}", number);
    return nullptr;
}

Ref<SelectLevel> BranchPairSetup::GetLevel(int number) const {
    const auto world = GetWorld(number);
    return world ? world->GetLevel(number) : nullptr;
}

} // namespace zorbel
