/*
 * Plays the character's part in a level: it walks in, idles, reacts to what the level reports, and
 * walks off after a win. The level's calls mostly end in `PlayAnim`, and the skeleton's completion
 * event decides what follows. A reaction leads back to the idle, a win dance to `WalkAway`. A
 * boost throw locks `PlayAnim` until it completes or is released, while its two skeleton events
 * hand the bubble to the hand and then to the cannon. The spawner makes the character from a
 * template and keeps it until `Free`.
 */
#include "presentation/characters/CharacterItem.h"

#include "board/aim/Canon.h"
#include "board/bubble/Bubble.h"
#include "board/creatures/CapturedFoodItem.h"
#include "board/creatures/LevelCharacterManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/tweens/TweenPosition.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "platform/animation/BoneFollower.h"
#include "platform/assets/Resources.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/AnimCtrl.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "shell/map/LevelSelectController.h"

#include <algorithm>

namespace zorbel {

COMPONENT(CharacterItem);
COMPONENT(CharacterItemSpawner);

namespace {

using Anim = AnimName::PlayerAnimation;

// Both cycle counts are rounds of the walk animation, so the length of that animation sets the
// duration. With a walk of 1.2 seconds, the way in takes 2.4 seconds and the way out 3.
constexpr float WALK_IN_CYCLES = 2, WALK_AWAY_CYCLES = 2.5f, WALK_AWAY_DISTANCE = 16.5f;
constexpr float PLAIN_IDLE_PERCENT = 80;
constexpr float CRY_DELAY = 1, EAT_STEP = 0.5f;
constexpr float HERO_WIN_SPEED = 0.8f;
constexpr float QUIET = 0.5f;
constexpr float LONGEST_THROW = 5, BOOST_FLIGHT = 0.35f;
/// This long after leaving the hand, the bubble is drawn among the cannon's parts again.
constexpr float BOOST_REORDER_DELAY = 0.05f;
constexpr int LOADED_BUBBLE_ORDER = 2;

// Animations after which `OnAnimationComplete` goes back to the idle. `Idle[1]` is among them so
// that the rarer idle leads to a new pick, while `Idle[0]` simply keeps looping.
constexpr std::array REACTIONS{Anim::Happy_Rescued,    Anim::Happy_Enemy_Hit, Anim::Happy_Combo, Anim::Eat,
                               Anim::Happy_Bubble_Hit, Anim::Sad_BubbleMiss,  Anim::Idle[1]};
constexpr std::array THROWS{Anim::PickingUp_Power, Anim::PickingUp_Power_Tensed, "Powerup-Throwing4"};

bool IsOneOf(const std::string& name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

const GameplaySoundController::SFXCharacter& Clips() {
    return GameplaySoundController::Instance()->sfxCharacter;
}

const char* PickIdle() {
    if (GameplayAnimReporter::Instance()->IsTension())
        return Anim::Idle_Tensed;
    return Anim::Idle[QelRandom::getRandomWeightageBool(PLAIN_IDLE_PERCENT) ? 0 : 1];
}

} // namespace

// A second witch attack skips the walk: the character is put at `endPosition` and idles at once.
// Otherwise the slide and the walk get the same number of seconds, so the feet stop as it arrives.
// Without `moveMe` a plain delay of that length stands in for the slide.
void CharacterItem::GameStarting() {
    if (LevelSelectController::IsSecondWitchAttack) {
        Owner().SetLocalPosition(endPosition);
        PlayNormal();
        return;
    }
    Owner().SetActive(true);
    const float seconds = BeginWalk(WALK_IN_CYCLES);
    if (moveMe)
        Tween::MoveLocal(this, endPosition, seconds).OnComplete(this, [this] { PlayNormal(); });
    else
        Tween::Delay(this, seconds, [this] { PlayNormal(); });
}

void CharacterItem::Normal() {
    audioSource->Stop();
    // The pick is random, so it may name the idle that is already playing. That one is left to run
    // on, because starting it again would make it jump to its first frame.
    if (const char* idle = PickIdle(); skeletonAnimation->CurrentAnimation() != idle)
        PlayAnim(idle, true, 1);
}

void CharacterItem::Lose() {
    audioSource->Stop();
    PlayAnim(Anim::Continue, true, 1);
}

void CharacterItem::GameOver() {
    // A level that is won or about to be won must not end in tears. The check is made at the call,
    // not again when the delayed cry begins.
    if (isWin || GameplayController::Instance()->isGameAboutToWin)
        return;
    audioSource->Stop();
    Tween::Delay(this, CRY_DELAY, [this] { PlayAnim(Anim::Gameover, true, 1); });
}

void CharacterItem::BubbleShootFromCannon() {
    if (isWin)
        return;
    audioSource->Stop();
    // From here on `Aim`, `GameOver` and further calls of this method return early, so the dance
    // starts once and nothing from them interrupts it. Its completion then starts `WalkAway`.
    isWin = true;
    PlayAnim(GetWinAnim(me), false, me == CharacterTheme::PlrCharacter_1 ? HERO_WIN_SPEED : 1);
}

void CharacterItem::Aim() {
    if (isWin)
        return;
    audioSource->Play(Clips().aim, QUIET, true);
    PlayAnim(Anim::Aim, true, 1);
}

// Each of these animations plays once and is listed in `REACTIONS`, so its end brings the idle
// back. During a throw `PlayAnim` refuses the animation, but the clips here are still played.
void CharacterItem::Special(SpecialState state) {
    switch (state) {
    case SpecialState::BirdRescued:
        PlayAnim(Anim::Happy_Rescued, false, 1);
        audioSource->Play(Clips().birdRescured);
        break;
    case SpecialState::EnemyHit: PlayAnim(Anim::Happy_Enemy_Hit, false, 1); break;
    case SpecialState::Combo:
        PlayAnim(Anim::Happy_Combo, false, 1);
        audioSource->Play(Clips().bubbleCombo);
        break;
    case SpecialState::BubbleHit:
        PlayAnim(Anim::Happy_Bubble_Hit, false, 1);
        audioSource->Play(Clips().bubbleHit, QUIET);
        break;
    case SpecialState::BubbleMiss: PlayAnim(Anim::Sad_BubbleMiss, false, 1); break;
    }
}

void CharacterItem::PlayAnim(const std::string& name, bool loop, float timeScale) {
    if (isPlayingPowerUpAnimation)
        return;
    // The lock is taken after the check above, so the throw itself gets through and whatever is
    // asked for next is refused.
    if (name == Anim::PickingUp_Power)
        LockForThrow();
    SetUpAnimationState();
    if (!AnimCtrl::IsValidAnimation(skeletonAnimation, name)) {
        QelLog::Error("{} is not a valid animation name, or the animation state is missing", name);
        return;
    }
    PlayFromStart(*skeletonAnimation, name, loop, timeScale);
}

void CharacterItem::PlayNormal() {
    if (shadow)
        shadow->SetActive(true);
    Normal();
}

void CharacterItem::WalkAway() {
    // `BeginWalk` starts the walk and gives the duration in one call. The target is counted from
    // `endPosition`, not from where the character is now.
    Tween::MoveLocal(this, endPosition + Vec3(WALK_AWAY_DISTANCE, 0, 0), BeginWalk(WALK_AWAY_CYCLES));
}

void CharacterItem::EatFood() {
    StartRoutine(Eat());
}

void CharacterItem::SetPowerupAnim(float speed) {
    // Without this, `PlayAnim` would refuse a second throw while the first still holds the lock.
    ReleaseThrowLock();
    if (AnimCtrl::IsValidAnimation(skeletonAnimation, Anim::PickingUp_Power)) {
        PlayAnim(Anim::PickingUp_Power, false, speed);
        return;
    }
    // Touch is off until the boost is loaded, so it is loaded even without a throw to show for it.
    const auto level = GameplayController::Instance();
    // The same two steps that a throw takes through its events, in the same order: the bubble is
    // placed first and reported as loaded after that.
    level->SetBoostBubble(Owner(), LOADED_BUBBLE_ORDER);
    level->BoostBubbleLoaded();
}

std::string CharacterItem::GetWinAnim(CharacterTheme character) {
    const bool hasTwoDances =
        character == CharacterTheme::PlrCharacter_1 || character == CharacterTheme::PlrCharacter_2;
    // `OnAnimationComplete` looks through the whole of `Anim::Win`, so whichever dance is picked
    // here ends in the walk away.
    return hasTwoDances ? QelRandom::pickRandom(Anim::Win) : Anim::Win[0];
}

std::string CharacterItem::GetSkinName() const {
    const auto costumes = Extensions::GetCostumeNames(LevelCharacterManager::Instance()->selectedTheme);
    const int last = static_cast<int>(costumes.size()) - 1;
    // An index outside the list falls back to the nearest costume: with three names, 5 gives the
    // last and -1 the first.
    return costumes[Clamp(BubbleThemeManager::Instance()->costumeIndex, 0, last)];
}

void CharacterItem::OnCreate() {
    if (moveMe)
        Owner().SetLocalPosition(startPosition);
    // Hidden until the walk-in of `GameStarting` activates it.
    Owner().SetActive(false);
    CapturedFoodItem::FoodDropped.AddOnce(this, &CharacterItem::EatFood);
}

// Once only: the walk-in begins before the first frame, and another rebuild would cut it off.
void CharacterItem::SetUpAnimationState() {
    if (hasAnimationState)
        return;
    hasAnimationState = true;
    skeletonAnimation->skin = GetSkinName();
    skeletonAnimation->Initialize(true);
    skeletonAnimation->completed.AddOnce(this, &CharacterItem::OnAnimationComplete);
    skeletonAnimation->eventFired.AddOnce(this, &CharacterItem::OnAnimationEvent);
}

// Names in none of the three lists, such as the walk or the aiming loop, need no follow-up and are
// ignored.
void CharacterItem::OnAnimationComplete(const std::string& name) {
    if (IsOneOf(name, REACTIONS)) {
        AfterReaction();
    } else if (IsOneOf(name, THROWS)) {
        // The lock has to go first, or `PlayAnim` would refuse the idle that `AfterReaction` asks
        // for.
        ReleaseThrowLock();
        AfterReaction();
    } else if (IsOneOf(name, Anim::Win)) {
        WalkAway();
    }
}

void CharacterItem::OnAnimationEvent(const std::string& name) {
    if (name == spawnPowerUpEvent)
        PickUpBoost();
    else if (name == throwPowerUpEvent)
        ThrowBoost();
}

// Once the game has ended, a character whose level was neither finished nor about to be won goes
// on to cry. In the remaining case nothing new is started.
void CharacterItem::AfterReaction() {
    const auto level = GameplayController::Instance();
    if (!level->gameEnded)
        PlayNormal();
    else if (!isFinal && !level->isGameAboutToWin) // Some levels are won without a landing.
        PlayAnim(Anim::Gameover, true, 1);
}

/// Returns how long that many rounds of the walk take.
float CharacterItem::BeginWalk(float cycles) {
    PlayAnim(Anim::Walk, true, 1);
    TOTAL_MOVE_TIME = cycles * AnimCtrl::GetAnimationDuration(skeletonAnimation, Anim::Walk);
    return TOTAL_MOVE_TIME;
}

// The food needs half a second before the bite begins, and the sound follows half a second into
// it, one second after `EatFood`.
Routine CharacterItem::Eat() {
    co_await Seconds(EAT_STEP);
    PlayAnim(Anim::Eat, false, 1);
    co_await Seconds(EAT_STEP);
    GameplaySoundController::Instance()->PlayZiruvoEatingSfx();
}

void CharacterItem::LockForThrow() {
    // The timer of an earlier throw must not end this lock. With throws at 0 and 3 seconds, the
    // old timer would unlock at 5, although the new lock may last until 8.
    Tween::Cancel(tweenId);
    isPlayingPowerUpAnimation = true;
    tweenId = Tween::Delay(this, LONGEST_THROW, [this] { isPlayingPowerUpAnimation = false; }).Id();
}

void CharacterItem::ReleaseThrowLock() {
    isPlayingPowerUpAnimation = false;
    Tween::Cancel(tweenId);
    tweenId.reset();
}

void CharacterItem::PickUpBoost() {
    // The tween and the follower both move this object, so one is switched off before the other
    // takes over. `ThrowBoost` makes the opposite switch.
    powerupPlace->GetComponent<_TweenPosition>()->SetEnabled(false);
    powerupPlace->bone = powerupBone;
    powerupPlace->SetEnabled(true);
    GameplayController::Instance()->SetBoostBubble(powerupPlace->Owner().Child(0), powerUpZorder);
}

void CharacterItem::ThrowBoost() {
    SceneObject& place = powerupPlace->Owner();
    const auto flight = place.GetComponent<_TweenPosition>();
    powerupPlace->SetEnabled(false);
    flight->SetEnabled(true);
    // Kept from the first throw on, so later throws start from the same point wherever the hand is
    // at that moment.
    origPos = origPos.value_or(place.Position());
    place.SetPosition(*origPos);

    const auto level = GameplayController::Instance();
    // The boost counts as loaded only when the flight ends, 0.35 seconds after the release. The
    // drawing order changes earlier, at 0.05 seconds, while the bubble is still in the air.
    flight->Tween({*origPos, level->canon->Owner().Position()}, false, BOOST_FLIGHT,
                  Action([level] { level->BoostBubbleLoaded(); }));
    Tween::Delay(this, BOOST_REORDER_DELAY, [level] {
        if (level && level->_loadedBubble)
            level->_loadedBubble->UpdateRenderingOrder(LOADED_BUBBLE_ORDER);
    });
}

Ref<CharacterItem> CharacterItemSpawner::Spawn() {
    // Repeated calls return the same character. `Free` clears the reference, so the next call
    // makes a new one.
    if (item)
        return item;
    const auto original = Resources::LoadTemplate("Players/" + std::string(EnumName(me)));
    if (!original)
        return nullptr;
    const auto copy = Instantiate(original, Owner());
    item = copy->GetComponentInChildren<CharacterItem>(Search::All);
    if (!item)
        item = copy->AddComponent<CharacterItem>();
    item->me = me;
    return item;
}

void CharacterItemSpawner::Free() {
    if (item)
        Destroy(item->Owner());
    item = nullptr;
}

} // namespace zorbel
