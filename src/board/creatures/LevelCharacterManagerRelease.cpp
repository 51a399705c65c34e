/*
 * Releases a creature or dessert where a bubble was, choosing the kind by level and game mode. The
 * static entry points find the manager and hand over to a method for each kind, which copies an
 * original from the manager's lists. Birds and baby animals are assembled under a controller and
 * then go through `Release`, while fish, desserts and flying birds are copied straight to their
 * place and set off by themselves.
 */
#include "board/creatures/CaptureBabycontroller.h"
#include "board/creatures/CapturedBird.h"
#include "board/creatures/CapturedFishItem.h"
#include "board/creatures/CapturedFoodItem.h"
#include "board/creatures/LevelCharacterManager.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "gamedata/levels/GlobalData.h"
#include "play/GameplayController.h"
#include "play/creatures/BabyBirdController.h"
#include "play/creatures/HungryBirdAnimation.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/characters/BabyBirdItem.h"

namespace zorbel {

namespace {

template <class Item, class Theme>
Ref<Item> WithTheme(const std::vector<Ref<Item>>& items, Theme theme) {
    // Takes the first match, and answers null if there is none.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->me == theme; });
    return found == items.end() ? nullptr : *found;
}

template <class Item>
Ref<Item> CopyAt(const Ref<Item>& original, Vec3 position) {
    const auto copy = Instantiate(original, position);
    copy->Owner().SetActive(true);
    return copy;
}

} // namespace

void LevelCharacterManager::SpawnBabyBirdAt(Vec3 position, RescueBirdTheme theme) {
    if (!HasInstance())
        return;
    LevelCharacterManager& self = *Instance();
    const GameMode& mode = GameplayController::Instance()->gameMode;
    // The level comes before the mode: a boss level releases attacking birds whatever mode is set.
    // A mode that matches no branch ends in the ordinary rescue.
    if (GlobalData::IsDragonLevel())
        self.SpawnBabyBirdAtInternal(position, theme);
    else if (mode.IsPenguinTreatGameMode() || mode.IsNewDavedTreatGameMode())
        self.SpawnFishAtInternal(position, theme);
    else if (mode.IsBabyRescueGameMode() || mode.IsRescueReindeerGameMode())
        self.SpawnBabyAnimalAt(position);
    else if (mode.IsFlyAwayGameMode())
        CopyAt(WithTheme(self.FlyingItems, theme), position)->ReleaseBird();
    else
        self.SpawnBabyBirdAtInternal(position, theme);
}

void LevelCharacterManager::SpawnFoodAt(Vec3 position, FoodTheme theme) {
    if (!HasInstance() || !GameplayController::Instance()->gameMode.IsSweetRushGameMode())
        return;
    const auto& desserts = Instance()->FoodItems;
    // A missing theme is logged and replaced by a random dessert, so the bubble still releases
    // something.
    auto dessert = WithTheme(desserts, theme);
    if (!dessert) {
        QelLog::Error("No food found: {}", EnumName(theme));
        dessert = QelRandom::pickRandom(desserts);
    }
    CopyAt(dessert, position)->Move();
}

void LevelCharacterManager::SpawnFishAtInternal(Vec3 position, RescueBirdTheme theme) {
    // Both calls return at once when their lists are filled.
    LoadFishes();
    LoadHungryDavedFromResources();

    // While `IsGenericFish` is set this stays null, which makes `hasOwner` false and sends the
    // fish to one of the two generic penguins.
    auto original = IsGenericFish ? nullptr : WithTheme(fishes, theme);
    const auto owner =
        std::ranges::find_if(HungryBirds, [&](const auto& bird) { return bird->RescueBirdTheme == theme; });
    // Both the coloured fish and its penguin must exist. If either is missing, fish and eater are
    // both generic, so a coloured fish never goes to a generic penguin.
    const bool hasOwner = original && owner != HungryBirds.end();
    const auto eater = hasOwner ? *owner : QelRandom::pickRandom(GenericHungryBirds);
    if (!hasOwner)
        original = WithTheme(fishes, RescueBirdTheme::None);

    // A hidden penguin would never report its meal.
    eater->Owner().SetActive(true);
    eater->Eat();
    const auto fish = CopyAt(original, position);
    // The end point depends on the eater just chosen, so it is set on the copy and not on the
    // original, and before `Move` starts the flight.
    fish->EndTransform = eater->FeedingPoint;
    fish->Move();
    GameplaySoundController::Instance()->PlayFishRescueSfx();
}

void LevelCharacterManager::SpawnBabyAnimalAt(Vec3 position) {
    const auto controller = Instantiate(capturedbabyBirdPrefab);
    // The animal is a child at the controller's origin, so placing the controller places both.
    const auto animal = Instantiate(BabyItems.at(0), controller->Owner());
    animal->Owner().SetLocalPosition(Vec3(0));
    controller->InitializeForLevel(animal);
    Release(controller->Owner(), position);
}

void LevelCharacterManager::SpawnBabyBirdAtInternal(Vec3 position, RescueBirdTheme theme) {
    const auto face = Instantiate(PickFace(theme));
    const auto controller = Instantiate(babyBirdPrefab);
    controller->InitializeForLevel(face, static_cast<int>(theme), CanShowNewAttackingDaved);
    // Comes last, so that the bird is activated with its face and settings in place.
    Release(controller->Owner(), position);
}

Ref<BabyBirdItem> LevelCharacterManager::PickFace(RescueBirdTheme theme) const {
    if (GlobalData::IsDragonLevel()) {
        // A copy, so that the filter leaves `babyBirdFaces` whole. The theme plays no part in the
        // choice on boss levels.
        auto attackers = babyBirdFaces;
        std::erase_if(attackers, [](const auto& face) { return !Extensions::IsDragonBird(face->me); });
        if (!attackers.empty())
            return QelRandom::pickRandom(attackers);
    } else if (const auto face = WithTheme(babyBirdFaces, theme)) {
        return face;
    }
    QelLog::Error("No bird found: {}", EnumName(theme));
    // Reached when no attacker or no face of that theme was found; any loaded face is used
    // instead.
    return QelRandom::pickRandom(babyBirdFaces);
}

void LevelCharacterManager::Release(SceneObject& creature, Vec3 position) {
    creature.SetParent(Owner());
    // Set after the parent, so that the place holds whatever the change of parent did, and before
    // activation, so that the creature does not appear elsewhere first.
    creature.SetPosition(position);
    creature.SetActive(true);
}

void LevelCharacterManager::SpawnBareBabyAt(Vec3 position) {
    Release(Instantiate(BabyItems.at(0))->Owner(), position);
    // Counts only animals released bare; `SpawnBabyAnimalAt` leaves it alone.
    ++babyCounter;
    if (GlobalData::IsBabyRescueLevel())
        GameplaySoundController::Instance()->PlayBabyZiruvoRescueSfx();
    else
        GameplaySoundController::Instance()->PlayBabyTolloRescueSfx();
}

void LevelCharacterManager::SpawnBareBirdAt(Vec3 position) {
    // Makes a plain copy in place, with no face, no `InitializeForLevel` and no change of parent
    // through `Release`.
    Instantiate(babyBirdPrefab, position);
}

} // namespace zorbel
