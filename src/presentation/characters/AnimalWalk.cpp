/*
 * Sends one animal at a time along a path, by a chain of delayed calls. `OnEnable` lists the
 * unlocked animals, chooses one and plans the first walk, and each `Walk` plans the next. The
 * path's corner events show and hide the mover according to `isStraight`, which `Walk` draws anew.
 * Disabling the object cancels the chain, and enabling it starts a fresh one.
 */
#include "presentation/characters/AnimalWalk.h"

#include "foundation/QelSetting.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/PathMover.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(AnimalAnimator);
COMPONENT(AnimalWalk);
COMPONENT(AnimalSettingVisibility);

namespace {

constexpr float FIRST_WALK_LEAST = 7, FIRST_WALK_MOST = 12, NEXT_WALK_LEAST = 40, NEXT_WALK_MOST = 60;

bool AnimalsAreOn() {
    return QelSetting::Instance()->userSetting.animalOn;
}

} // namespace

// Does nothing on an inactive object, so an animal has to be activated before `StartAnim`.
void AnimalAnimator::SetShow(bool show) {
    if (const auto animator = GetComponent<Animator>(); animator && Owner().IsActive())
        animator->SetBool("Show", show);
}

void AnimalWalk::PauseAnim(float delay) {
    if (!animal)
        return;
    animalMover->Pause();
    animal->StopAnim();
    Tween::Delay(this, delay, [this] {
        animal->StartAnim();
        animalMover->Resume();
    });
}

// A walk from left to right begins here, so the animal appears. In the other direction it ends
// here and vanishes. `RightCorner` is the mirror image.
void AnimalWalk::LeftCorner() {
    animalMover->Owner().SetActive(isStraight);
}

void AnimalWalk::RightCorner() {
    animalMover->Owner().SetActive(!isStraight);
}

void AnimalWalk::OnCreate() {
    animalMover = Owner().GetComponentInChildren<PathMover>(Search::All);
    myAnimals = Owner().GetComponentsInChildren<AnimalAnimator>(Search::All);
}

void AnimalWalk::OnEnable() {
    Tween::CancelAll(this);
    unlockedAnims.clear();
    for (const auto& each : myAnimals) {
        if (UnlockManager::IsUnlocked(each->me))
            unlockedAnims.push_back(each);
        each->Owner().SetActive(false);
    }
    if (!AnimalsAreOn() || unlockedAnims.empty()) {
        Owner().SetActive(false);
        return;
    }
    ChooseAnimal();
    WalkAfter(FIRST_WALK_LEAST, FIRST_WALK_MOST);
}

void AnimalWalk::OnDisable() {
    Tween::CancelAll(this);
}

// The animal that `ToUnlockAnimal` names for the level comes first if it is among the unlocked
// ones. Otherwise an earlier choice is kept, and only without one is the pick random.
void AnimalWalk::ChooseAnimal() {
    const Animals newcomer = UnlockManager::ToUnlockAnimal(GlobalData::Level, false);
    for (const auto& each : unlockedAnims)
        if (each->me == newcomer)
            animal = each;
    if (!animal)
        animal = QelRandom::pickRandom(unlockedAnims);
}

void AnimalWalk::WalkAfter(float leastSeconds, float mostSeconds) {
    Tween::Delay(this, Random::Range(leastSeconds, mostSeconds), [this] { Walk(); });
}

void AnimalWalk::Walk() {
    // Returning before `WalkAfter` ends the chain, while a walk already under way goes on.
    if (isGameOver)
        return;
    isStraight = QelRandom::getRandomBool();
    SceneObject& carrier = animalMover->Owner();
    carrier.SetActive(true); // The last walk's end hid it, and a hidden mover stands still.
    for (const auto& each : unlockedAnims)
        each->Owner().SetActive(each == animal);
    animal->StartAnim();
    animalMover->reverse = !isStraight;
    // The art faces left, so a walk to the right needs the half turn.
    carrier.SetLocalEuler({0, isStraight ? 180 : 0, 0});
    animalMover->StartMove();
    // The 40 to 60 seconds count from the start of this walk, not from its end.
    WalkAfter(NEXT_WALK_LEAST, NEXT_WALK_MOST);
}

void AnimalSettingVisibility::OnStart() {
    Owner().SetActive(AnimalsAreOn());
}

} // namespace zorbel
