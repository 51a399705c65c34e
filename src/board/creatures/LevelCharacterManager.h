#pragma once

#include "board/bubble/FoodTheme.h"
#include "foundation/QelSingleton.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"

#include <vector>

namespace zorbel {

class BabyBirdController;
class BabyBirdItem;
class CaptureBabycontroller;
class CapturedBabyItem;
class CapturedFishItem;
class CapturedFlyingBird;
class CapturedFoodItem;
class CharacterItem;
class CharacterItemSpawner;
class DragonItem;
class DragonItemSpawner;
class HungryBirdAnimation;

/// Keeps everything alive in a level but the bubbles. It picks the player's character and the enemy, loads the
/// creatures of the level's mode, and releases one for each creature bubble that pops or falls.
class LevelCharacterManager : public QelSingletonScene<LevelCharacterManager> {
public:
    static constexpr const char* OLD_DAVED_CHAR_PATH = "OldDaved/Daved_";
    static constexpr const char* NEW_DAVED_CHAR_PATH = "NewDaved/Daved_";
    static constexpr const char* ICECREAM_DAVED_CHAR_PATH = "Icecream/IcecreamDavedHandler";
    static constexpr const char* BABY_RESCUE_CHAR_PATH = "BabyRescue/";

    /// Left empty, these two take every spawner below the manager.
    std::vector<Ref<CharacterItemSpawner>> characters;
    std::vector<Ref<DragonItemSpawner>> dragons;
    std::vector<Ref<CapturedFoodItem>> FoodItems;
    MaybeRef<BabyBirdController> babyBirdPrefab;
    Ref<CaptureBabycontroller> capturedbabyBirdPrefab;
    MaybeRef<BabyBirdItem> selectedBabyBird;
    /// Every fish goes to one of two penguins, whatever its colour.
    bool IsGenericFish = true;
    /// Four places; the second and third are on the left.
    std::vector<Ref<SceneObject>> flyAwayBirdScreenOutPoint;
    /// Six places.
    std::vector<Ref<SceneObject>> hungryBirdParent;
    FIELDS(characters, dragons, FoodItems, babyBirdPrefab, capturedbabyBirdPrefab, selectedBabyBird, IsGenericFish,
           flyAwayBirdScreenOutPoint, hungryBirdParent)

    Ref<CharacterItem> selectedCharacter;
    CharacterTheme selectedTheme = CharacterTheme::None;
    /// Empty but on boss levels.
    Ref<DragonItem> selectedDragon;
    /// An attacking bird's run-up, the place it strikes, and where it bounces to.
    std::vector<Ref<SceneObject>> dragonPath;
    /// Which of the two attacking birds this boss level has.
    bool CanShowNewAttackingDaved = false;

    CharacterTheme SelectedCharTheme() const { return selectedTheme; }
    void PickCharacter();
    /// Replaces the enemy, if there is one already.
    void PickDragon();

    /// These two do nothing outside a level.
    static void SpawnBabyBirdAt(Vec3 position, RescueBirdTheme theme);
    static void SpawnFoodAt(Vec3 position, FoodTheme theme);
    /// The template of the flying bird for a bubble's colour less one.
    Ref<SceneObject> GetBird(int index);

    /// A baby animal and a bird's controller, each by itself.
    void SpawnBareBabyAt(Vec3 position);
    void SpawnBareBirdAt(Vec3 position);

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadFaces();
    void LoadHungryDavedFromResources();
    void LoadFlyingBirds();
    void LoadFishes();
    void LoadIceCreamDaved();
    void LoadBabyItems();
    void OnGameModeUpdated();

    void SpawnBabyBirdAtInternal(Vec3 position, RescueBirdTheme theme);
    void SpawnFishAtInternal(Vec3 position, RescueBirdTheme theme);
    void SpawnBabyAnimalAt(Vec3 position);
    Ref<BabyBirdItem> PickFace(RescueBirdTheme theme) const;
    void Release(SceneObject& creature, Vec3 position);

    std::vector<Ref<HungryBirdAnimation>> HungryBirds, GenericHungryBirds;
    std::vector<Ref<CapturedBabyItem>> BabyItems;
    std::vector<Ref<CapturedFishItem>> fishes;
    std::vector<Ref<CapturedFlyingBird>> FlyingItems;
    /// The six chicks of a rescue level, or the attacker of a boss level.
    std::vector<Ref<BabyBirdItem>> babyBirdFaces;
    int babyCounter = 0;
};

} // namespace zorbel
