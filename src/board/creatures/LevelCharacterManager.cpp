/*
 * Prepares a level's creatures when the manager is created: it loads what the level table calls
 * for, then settles on the player's character and, on boss levels, an enemy. The loaders fill
 * lists from which the release methods later take their originals. Four of them return at once if
 * their list is filled, so release code can call them again as a precaution. The chosen character
 * and enemy are registered with `GameplayAnimReporter`, which passes gameplay events on to them.
 */
#include "board/creatures/LevelCharacterManager.h"

#include "board/creatures/CaptureBabycontroller.h"
#include "board/creatures/CapturedBird.h"
#include "board/creatures/CapturedFishItem.h"
#include "board/creatures/CapturedFoodItem.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/creatures/BabyBirdController.h"
#include "play/creatures/HungryBirdAnimation.h"
#include "presentation/characters/BabyBirdItem.h"
#include "presentation/characters/CharacterItem.h"
#include "presentation/characters/DragonItem.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(LevelCharacterManager);

namespace {

constexpr int BIRD_THEMES = 6;
/// One for each bird theme, and one for any.
constexpr int FISH_KINDS = BIRD_THEMES + 1;

std::string Numbered(const std::string& name, int number) {
    return name + std::to_string(number);
}

/// The mode counts neither on boss levels nor in the endless game.
bool IsOrdinaryLevel() {
    return !GlobalData::IsDragonLevel() && !GlobalData::IsNeverlandLevel();
}

bool IsTreatLevel() {
    return IsOrdinaryLevel() && (GlobalData::IsPenguinTreatLevel() || GlobalData::IsNewPenguinTreatLevel());
}

CharacterTheme CharacterOfThisLevel() {
    // Each later source is asked only if the one before leaves the question open: first the
    // character this level unlocks, then the theme manager's choice. `Random` is turned into an
    // unlocked character, and whatever is still not specific ends as `PlrCharacter_4`.
    CharacterTheme theme = UnlockManager::ToUnlockCharacterTheme(GlobalData::Level, false);
    if (!Extensions::IsSpecific(theme))
        theme = BubbleThemeManager::Instance()->charTheme;
    if (theme == CharacterTheme::Random)
        theme = UnlockManager::GetRandomUnlockedCharacter();
    return Extensions::IsSpecific(theme) ? theme : CharacterTheme::PlrCharacter_4;
}

EnemyTheme RandomUnlockedMinion() {
    // The first minion needs no unlocking, so the list is never empty. If only the third is
    // unlocked, the pick is between the first and the third.
    std::vector minions{EnemyTheme::Minion_First};
    for (const auto minion : {EnemyTheme::Minion_Third, EnemyTheme::Minion_Second})
        if (UnlockManager::IsUnlocked(minion))
            minions.push_back(minion);
    return QelRandom::pickRandom(minions);
}

EnemyTheme EnemyOfThisLevel() {
    // Tested before the mini-boss level, so a level that is both follows the double-boss rule:
    // `MiniBoss` in the first attack and `Boss` in the second.
    if (GlobalData::IsDragonDoubleBossLevel())
        return LevelSelectController::IsSecondWitchAttack ? EnemyTheme::Boss : EnemyTheme::MiniBoss;
    if (GlobalData::IsDragonMiniBossLevel())
        return EnemyTheme::MiniBoss;
    EnemyTheme theme = UnlockManager::ToUnlockDragonTheme(GlobalData::Level, false);
    if (!Extensions::IsSpecific(theme))
        theme = BubbleThemeManager::Instance()->dragTheme;
    if (theme == EnemyTheme::Random)
        theme = RandomUnlockedMinion();
    return Extensions::IsSpecific(theme) ? theme : EnemyTheme::Minion_First;
}

} // namespace

void LevelCharacterManager::OnCreate() {
    QelSingletonScene::OnCreate();
    // An object that `IsMe` turns down stops here, before it loads or spawns anything.
    if (!IsMe())
        return;
    if (characters.empty())
        characters = GetComponentsInChildren<CharacterItemSpawner>(Search::All);
    if (dragons.empty())
        dragons = GetComponentsInChildren<DragonItemSpawner>(Search::All);
    // A controller assigned in the scene wins; the search only fills a gap.
    if (!babyBirdPrefab)
        babyBirdPrefab = GetComponentInChildren<BabyBirdController>(Search::All);

    // The level controller has not set its mode yet, so these ask the level table.
    LoadFaces();
    LoadHungryDavedFromResources();
    LoadFlyingBirds();
    LoadFishes();
    LoadIceCreamDaved();
    LoadBabyItems();
    PickCharacter();
    PickDragon();
}

void LevelCharacterManager::OnStart() {
    // This one is only the original for copies. `Release` activates each copy that is given a
    // face.
    babyBirdPrefab->Owner().SetActive(false);
    GameMode::OnGameModeUpdated.AddOnce(this, &LevelCharacterManager::OnGameModeUpdated);
    // The mode may have been set already.
    OnGameModeUpdated();
}

void LevelCharacterManager::OnGameModeUpdated() {
    if (!IsOrdinaryLevel() || !GameplayController::HasInstance())
        return;
    const GameMode& mode = GameplayController::Instance()->gameMode;
    // Off treat levels the list is empty and the loop does nothing. The other hungry birds stay
    // hidden until a fish is sent to them.
    for (const auto& bird : GenericHungryBirds)
        bird->Owner().SetActive(mode.IsPenguinTreatGameMode() || mode.IsNewDavedTreatGameMode());
}

void LevelCharacterManager::LoadFaces() {
    const bool boss = GlobalData::IsDragonLevel();
    const bool rescue = GlobalData::IsDavedRescueLevel() || GlobalData::IsRescueNewDavedLevel();
    // Leaves when faces are loaded already, in the endless game, and on levels that are neither
    // boss nor rescue.
    if (!babyBirdFaces.empty() || GlobalData::IsNeverlandLevel() || !(boss || rescue))
        return;

    // The toss is kept, because `SpawnBabyBirdAtInternal` hands it to each bird's controller,
    // which must match the face loaded here. On rescue levels it stays false.
    CanShowNewAttackingDaved = boss && QelRandom::getRandomBool();
    const bool newStyle = boss ? CanShowNewAttackingDaved : GlobalData::IsRescueNewDavedLevel();
    const std::string path = newStyle ? NEW_DAVED_CHAR_PATH : OLD_DAVED_CHAR_PATH;
    if (boss)
        babyBirdFaces.push_back(Resources::LoadTemplate<BabyBirdItem>(path + "AttackingBird"));
    // A rescue level in the old style loads "OldDaved/Daved_1" to "OldDaved/Daved_6". A boss level
    // has its single attacker by now and skips the loop.
    for (int number = 1; !boss && number <= BIRD_THEMES; ++number)
        babyBirdFaces.push_back(Resources::LoadTemplate<BabyBirdItem>(Numbered(path, number)));
    for (const auto& face : babyBirdFaces)
        face->Owner().SetActive(false);
}

void LevelCharacterManager::LoadHungryDavedFromResources() {
    if (!HungryBirds.empty() || !IsTreatLevel())
        return;
    const auto bundles = QelAssetBundleManager::Instance();
    // Bird 1 goes to place 0 and bird 6 to place 5. With fewer than six places, `at` throws.
    for (int number = 1; number <= BIRD_THEMES; ++number) {
        const std::string name = Numbered("HungryDaved_", number);
        const auto bird =
            Instantiate(GlobalData::IsNewPenguinTreatLevel() ? bundles->GetNewBird(name) : bundles->GetOldBird(name),
                        hungryBirdParent.at(number - 1));
        bird->SetLocalPosition(Vec3(0));
        bird->SetActive(false);
        HungryBirds.push_back(bird->GetComponent<HungryBirdAnimation>());
    }
    // Numbers 2 and 1 take any fish that has no penguin of its own. They are the same objects as
    // in `HungryBirds`, not copies.
    GenericHungryBirds = {HungryBirds[1], HungryBirds[0]};
}

void LevelCharacterManager::LoadFlyingBirds() {
    if (!FlyingItems.empty() || !GlobalData::IsFlyAwayBirdsLevel() || GlobalData::IsDragonLevel())
        return;
    // Numbers start at 1 but the list at 0, so "FlyBird_1" is at index 0. These are originals,
    // which `SpawnBabyBirdAt` copies.
    for (int number = 1; number <= BIRD_THEMES; ++number) {
        const auto bird = QelAssetBundleManager::Instance()->GetBird(Numbered("FlyBird_", number));
        FlyingItems.push_back(bird->GetComponent<CapturedFlyingBird>());
    }
}

void LevelCharacterManager::LoadFishes() {
    if (!fishes.empty() || !IsTreatLevel())
        return;
    // Loads "Fish_1" to "Fish_7", one more than there are bird themes.
    for (int number = 1; number <= FISH_KINDS; ++number) {
        const auto fish = QelAssetBundleManager::Instance()->GetFish(Numbered("Fish_", number));
        fishes.push_back(fish->GetComponent<CapturedFishItem>());
    }
}

void LevelCharacterManager::LoadIceCreamDaved() {
    // Nothing here remembers an earlier call, so a second one would add another penguin.
    if (!GlobalData::IsIceCreamLevel())
        return;
    const auto penguin = Instantiate(Resources::LoadTemplate(ICECREAM_DAVED_CHAR_PATH), Owner());
    penguin->SetLocalPosition(Vec3(0));
    penguin->SetLocalScale(1);
}

void LevelCharacterManager::LoadBabyItems() {
    const bool husky = GlobalData::IsBabyRescueLevel();
    if (!husky && !GlobalData::IsRescueReindeerLevel())
        return;
    // The husky wins if a level counts as both kinds. The list then holds exactly one original,
    // which the spawn methods take with `at(0)`.
    const std::string name = husky ? "huskyBaby_Updated" : "reindeerBaby_Updated";
    BabyItems = {Resources::LoadTemplate<CapturedBabyItem>(BABY_RESCUE_CHAR_PATH + name)};
}

Ref<SceneObject> LevelCharacterManager::GetBird(int index) {
    // Fills the list if needed. On a level without fly-away birds it stays empty, and `at` throws.
    LoadFlyingBirds();
    return FlyingItems.at(index)->Owner();
}

void LevelCharacterManager::PickCharacter() {
    selectedCharacter = nullptr;
    selectedTheme = CharacterOfThisLevel();
    // Every spawner is either used or freed. Should two carry the chosen theme, the later one is
    // kept.
    for (const auto& spawner : characters) {
        if (spawner->me == selectedTheme)
            selectedCharacter = spawner->Spawn();
        else
            spawner->Free();
    }
    if (!selectedCharacter) {
        // Falls back to a character already below the manager. The error is logged even if one is
        // found, since no spawner matched.
        selectedCharacter = GetComponentInChildren<CharacterItem>(Search::All);
        QelLog::Error("{} : No character is selected ", Owner().name);
    }
    if (selectedCharacter)
        GameplayAnimReporter::Instance()->Add(selectedCharacter);
}

void LevelCharacterManager::PickDragon() {
    // The old enemy has to be taken off the reporter while the reference to it still exists, or it
    // would stay registered after being replaced.
    if (selectedDragon)
        GameplayAnimReporter::Instance()->Remove(selectedDragon);
    selectedDragon = nullptr;
    if (!GlobalData::IsDragonLevel())
        return;

    // Takes enemy and path from the same spawner, so that attackers follow the path belonging to
    // the enemy on screen.
    const auto spawnAt = [this](DragonItemSpawner& spawner) {
        selectedDragon = spawner.Spawn();
        dragonPath = spawner.dragonPath;
    };
    const EnemyTheme theme = EnemyOfThisLevel();
    for (const auto& spawner : dragons) {
        if (spawner->me == theme)
            spawnAt(*spawner);
        else
            spawner->Free();
    }
    if (!selectedDragon) {
        // With no spawner for the theme, any of them will do. An empty list leaves
        // `selectedDragon` null, which is why it is checked again below.
        if (!dragons.empty())
            spawnAt(*QelRandom::pickRandom(dragons));
        QelLog::Error("{} : No dragon is unlocked ", Owner().name);
    }
    if (selectedDragon)
        GameplayAnimReporter::Instance()->Add(selectedDragon);
}

} // namespace zorbel
