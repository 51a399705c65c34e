/*
 * Decides whether an animal crosses the level, moves it along a path with rests, and handles its
 * being hit. Enabling the object runs InitializeBird, which either picks an unlocked animal and
 * starts its mover or switches the object off. A hit goes through ShowBirdBrust, which hides the
 * animal at once and gives the reward after a delay. isAlive guards the hits, and isPause keeps a
 * rest that ends during a pause from setting the mover going.
 */
#include "play/creatures/FlyingBird.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/PathMover.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneLoader.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/characters/AnimalItem.h"

namespace zorbel {

COMPONENT(FlyingBird);

namespace {

constexpr float REWARD_DELAY = 0.8f;
constexpr float HIT_VOLUME = 0.65f;

// Picks the quarter of the sprite sheet with the animal's feathers. The quarters do not follow the
// numbering: Bg_Creature_2 has the last one. For other animals there is no range, and ShowFeathers
// leaves the particle system's own range as it is.
std::optional<FloatRange> FeathersOf(Animals animal) {
    switch (animal) {
    case Animals::Bg_Creature_1: return FloatRange(0, 0.25f);
    case Animals::Bg_Creature_2: return FloatRange(0.75f, 1);
    case Animals::Bg_Creature_3: return FloatRange(0.25f, 0.5f);
    case Animals::Bg_Creature_4: return FloatRange(0.5f, 0.75f);
    default: return std::nullopt;
    }
}

} // namespace

// The first object keeps the Instance; a further one is logged but still collects its animals.
void FlyingBird::OnCreate() {
    if (Instance)
        QelLog::Error("There are many <FlyingBirds> KILL THEM!");
    else
        Instance = this;
    myAnimals = GetComponentsInChildren<AnimalItem>(Search::All);
}

void FlyingBird::OnEnable() {
    InitializeBird();
}

void FlyingBird::OnDisable() {
    if (bird)
        bird->Owner().SetActive(false);
    bird = nullptr;
    isAlive = false;
}

void FlyingBird::InitializeBird() {
    // The animal needs the user's setting, a level on which it has not been hit yet, and luck, in
    // this order, so the draw is made when the other two hold.
    const bool appears = QelSetting::Instance()->userSetting.animalOn &&
                         !GameSceneLoader::Instance()->IsBirdHit(GlobalData::Level) &&
                         QelRandom::getRandomWeightageBool(AppConfig::BIRD_SHOW_PERCENTAGE);
    for (const auto& animal : myAnimals)
        animal->Owner().SetActive(false);
    bird = appears ? PickAnimal() : nullptr;
    if (!bird) {
        Owner().SetActive(false);
        return;
    }
    isPause = false;
    isAlive = true;

    const float speed = AppConfig::GetBirdSpeed(GlobalData::Level);
    const auto skeleton = bird->GetComponent<Skeleton>();
    skeleton->Initialize();
    // The wings speed up by a fifth of the extra flying speed: speed 1 gives 1, speed 2 gives 1.2.
    skeleton->SetTimeScale((speed - 1) * 0.2f + 1);
    birdMover = bird->GetComponentInParent<PathMover>();
    birdMover->speed = speed;
    birdMover->StartMove();
    PlayAnim("Flying");
    bird->Owner().SetActive(true);
}

// Works on a copy, so locked animals stay in myAnimals and can be picked at a later start once
// they are unlocked. With none unlocked it returns null, and InitializeBird switches the object
// off.
Ref<AnimalItem> FlyingBird::PickAnimal() const {
    auto unlocked = myAnimals;
    std::erase_if(unlocked, [](const auto& animal) { return !UnlockManager::IsUnlocked(animal->me); });
    return unlocked.empty() ? nullptr : QelRandom::pickRandom(unlocked);
}

bool FlyingBird::IsHitByBubble(Vec3 position) const {
    // Shots fly at the board's depth, which says nothing about what is seen to touch.
    return isAlive && birdMover && Distance(Vec2(birdMover->Owner().Position()), Vec2(position)) < HIT_RADIUS;
}

void FlyingBird::ShowBirdBrust() {
    if (!isAlive)
        return;
    // Cleared before anything else, so a second shot within the reward delay finds no living
    // animal and cannot earn the reward again.
    isAlive = false;
    birdMover->Stop();
    ShowFeathers();
    // Hides the animal but not the owner, because DelayCall schedules nothing on an inactive
    // object and the reward would be lost. The owner is switched off at the end of the delayed
    // call.
    bird->Owner().SetActive(false);
    BaseManager::Instance()->CreatePlayAudioObject(
        GameplaySoundController::Instance()->inGameSoundEffect.plusOneBubbleSound, HIT_VOLUME);
    DelayCall(REWARD_DELAY, [this] {
        GameSceneLoader::Instance()->BirdHit(GlobalData::Level);
        GameplayController::Instance()->BirdIsDead(birdMover->Owner().Position());
        Owner().SetActive(false);
    });
}

void FlyingBird::ShowFeathers() {
    // The range is set before the effect is switched on, so that its particles start with this
    // animal's feathers.
    if (const auto feathers = FeathersOf(bird->me))
        birdHitPFX->GetComponent<ParticleSystem>()->frameRange = *feathers;
    birdHitPFX->SetPosition(birdMover->Owner().Position());
    birdHitPFX->SetActive(true);
}

void FlyingBird::OnGamePause(bool paused) {
    // Stored even when no animal is out, because ResumeAnim reads it when a rest ends.
    isPause = paused;
    if (!birdMover || !isAlive)
        return;
    if (paused)
        birdMover->Pause();
    else
        birdMover->Resume();
}

void FlyingBird::OffScreenPoint() {
    PauseAnim(AppConfig::TEST ? 5 : Random::Range(15.f, 25.f));
    birdMover->Owner().SetRotation(NoRotation());
}

void FlyingBird::PauseAnim(float seconds) {
    birdMover->Pause();
    PlayAnim("Idle");
    DelayCall(seconds, [this] { ResumeAnim(); });
}

// If the rest ends while the game is paused, the animation changes but the mover waits for
// OnGamePause(false).
void FlyingBird::ResumeAnim() {
    PlayAnim("Flying");
    if (!isPause)
        birdMover->Resume();
}

void FlyingBird::PlayAnim(const std::string& name) {
    // Delayed calls may arrive after OnDisable has cleared the bird.
    if (!bird)
        return;
    if (const auto skeleton = bird->GetComponent<Skeleton>(); skeleton->HasState())
        skeleton->SetAnimation(name, true);
    else
        bird->Owner().SetActive(false);
}

void FlyingBird::DelayCall(float seconds, Action action) {
    if (Owner().IsActive())
        CallAfter(seconds, std::move(action));
}

} // namespace zorbel
