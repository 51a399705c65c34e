/*
 * Plays the enemy's part in a boss level, from its entry to its death. `GameStarting` schedules
 * the slide into place, and until that ends `Normal` does nothing. Rescued creatures arrive
 * through `BirdLanded`, which makes the enemy flinch, or die at the last one. `PlayAnim` is the
 * gate for new animations: once `isDead` is set it lets only the death animations through. The
 * spawner creates the enemy from a template and destroys it.
 */
#include "presentation/characters/DragonItem.h"

#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "presentation/animation/AnimCtrl.h"
#include "presentation/animation/FigureAnimation.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(DragonItem);
COMPONENT(DragonItemSpawner);

namespace {

constexpr float ENTRY_DELAY = 1.5f;
constexpr float DRAG_OUT_DELAY = 1, DRAG_OUT_TIME = 2.2f;

} // namespace

// Kinds other than the two bosses, `None` included, get the minion's animations. `OnCreate`
// chooses the sounds by the same rule.
const AnimName::EnemyAnimation& DragonItem::AnimationsOf(EnemyTheme enemy) {
    if (enemy == EnemyTheme::MiniBoss)
        return AnimName::MiniBossAnimation;
    return enemy == EnemyTheme::Boss ? AnimName::BossAnimation : AnimName::MinionAnimation;
}

// The enemy stays inactive through the delay, and `BeginEntry` shows it as the slide starts. It
// stands in place after 1.5 + 1.9 = 3.4 seconds.
void DragonItem::GameStarting() {
    Owner().SetLocalPosition(startPosition);
    Tween::MoveLocal(this, endPosition, totalMoveTime)
        .SetDelay(ENTRY_DELAY)
        .OnStart(this, [this] { BeginEntry(); })
        .OnComplete(this, [this] { EndEntry(); });
}

void DragonItem::BirdLanded(bool allLanded) {
    StartRoutine(TakeLanding(allLanded));
}

void DragonItem::Normal() {
    // During the entry an idle would replace the entry animation in mid-slide. An idle already
    // playing is not started again.
    if (!isEntered || skeletonAnimation->CurrentAnimation() == enemyAnimation.Idle)
        return;
    audioSource->Stop();
    PlayAnim(enemyAnimation.Idle, true, idleTimeScale);
}

void DragonItem::Lose() {
    PlayAnim(enemyAnimation.Continue, true, happyTimeScale);
    audioSource->Play(enemyAudio.gContinue);
}

void DragonItem::GameOver() {
    PlayAnim(enemyAnimation.Happy, true, happyTimeScale);
    audioSource->Play(enemyAudio.win, 1, true);
}

void DragonItem::Aim() {
    PlayAnim(enemyAnimation.Aim, true, happyTimeScale);
}

// Other states are ignored, among them the `EnemyHit` that the enemy reports itself when it is
// struck.
void DragonItem::Special(SpecialState state) {
    if (state == SpecialState::BubbleHit) {
        PlayAnim(enemyAnimation.Bubble_Hit, false, 1);
    } else if (state == SpecialState::BubbleMiss) {
        PlayAnim(enemyAnimation.Bubble_Miss, false, 1);
        // Only the return to the idle stops this laugh, and the dead never return to it.
        if (!isDead)
            audioSource->Play(enemyAudio.happy, 1, true);
    }
}

void DragonItem::PlayAnim(const std::string& name, bool loop, float timeScale) {
    SetUpAnimationState();
    if (isDead && name != enemyAnimation.Die && name != enemyAnimation.Die_Ctd) {
        QelLog::Info("Dead but Alive : {}", name);
    } else if (CheckAnimation(name)) {
        PlayFromStart(*skeletonAnimation, name, loop, timeScale);
    } else if (name != enemyAnimation.Idle) {
        // A missing animation falls back to one round of the idle. The check on the name keeps a
        // missing idle from calling this method without end.
        PlayAnim(enemyAnimation.Idle, false, 1);
    }
}

void DragonItem::AddAnim(const std::string& name, bool loop, float timeScale, float delay) {
    if (!CheckAnimation(name))
        return;
    skeletonAnimation->AddAnimation(name, loop, delay);
    skeletonAnimation->SetTimeScale(timeScale);
}

void DragonItem::OnCreate() {
    // A zero start position counts as unset, and the object stays where its template put it.
    if (startPosition != Vec3(0))
        Owner().SetLocalPosition(startPosition);
    audioSource = GetComponent<QelAudioSource>();
    enemyAnimation = AnimationsOf(me);
    // Where there is no sound controller, `enemyAudio` keeps its default value.
    if (GameplaySoundController::HasInstance()) {
        const auto sounds = GameplaySoundController::Instance();
        enemyAudio = me == EnemyTheme::MiniBoss ? sounds->sfxMiniBoss
                     : me == EnemyTheme::Boss   ? sounds->sfxBoss
                                                : sounds->sfxMinions;
    }
    Owner().SetActive(false);
}

bool DragonItem::CheckAnimation(const std::string& name) const {
    const bool playable = skeletonAnimation->HasState() && AnimCtrl::IsValidAnimation(skeletonAnimation, name);
    if (!playable)
        QelLog::Error("{} is not a valid animation name, or the animation state is missing", name);
    return playable;
}

void DragonItem::SetUpAnimationState() {
    BindAnimationEnd(*skeletonAnimation, this, &DragonItem::OnAnimationComplete);
}

void DragonItem::OnAnimationComplete(const std::string& name) {
    // A hit that completes after death must not lead to `PlayNormal`: `Normal` would stop the
    // audio source before `PlayAnim` turned the idle down.
    if (name == enemyAnimation.Bubble_Hit || name == enemyAnimation.Bubble_Miss ||
        (name == enemyAnimation.Hit && !isDead))
        PlayNormal();
}

void DragonItem::BeginEntry() {
    isEntered = false;
    Owner().SetActive(true);
    PlayAnim(enemyAnimation.Entry, true, 1);
    audioSource->Play(enemyAudio.entry, 1, true);
}

void DragonItem::EndEntry() {
    audioSource->Stop();
    isEntered = true;
    PlayNormal();
}

Routine DragonItem::TakeLanding(bool allLanded) {
    co_await NextFrame();
    if (!allLanded) {
        Flinch();
        co_return;
    }
    Die();
    // Only in a level with two bosses does the fallen mini boss leave the stage. It lies for 1
    // second and is then drawn back to its start for 2.2, so it is gone 3.2 seconds after its
    // death.
    if (me == EnemyTheme::MiniBoss && GlobalData::IsDragonDoubleBossLevel()) {
        co_await Seconds(DRAG_OUT_DELAY);
        Tween::MoveLocal(this, startPosition, DRAG_OUT_TIME);
    }
}

void DragonItem::Flinch() {
    PlayAnim(enemyAnimation.Hit, false, hitTimeScale);
    // `CharacterItem` answers this state with its cheer for a struck enemy.
    GameplayAnimReporter::Instance()->SpecialAnim(SpecialState::EnemyHit);
    audioSource->PlayOneShot(enemyAudio.hit);
}

void DragonItem::Die() {
    // Set before anything is played, so that no other animation can replace the death from here
    // on.
    isDead = true;
    audioSource->Stop(); // It may have been laughing.
    PlayAnim(enemyAnimation.Die, false, hitTimeScale);
    GameplayController::Instance()->isBossDeathAnimationStart = true;
    GameplayAnimReporter::Instance()->SpecialAnim(SpecialState::EnemyHit);
    // Queued to follow the fall and then looped. `AddAnim` does not look at `isDead`, so it needs
    // no exception for the dead. A kind without this animation gets nothing queued.
    if (const std::string lyingDown = enemyAnimation.Die_Ctd; !lyingDown.empty())
        AddAnim(lyingDown, true, 1, 0);
    audioSource->PlayOneShot(enemyAudio.die);
}

Ref<DragonItem> DragonItemSpawner::Spawn() {
    if (item)
        return item;
    // Without a template `item` stays empty, and the next call tries to load it again.
    if (const auto original = Resources::LoadTemplate("Enemies/" + std::string(EnumName(me))))
        item = Instantiate(original, Owner())->GetComponent<DragonItem>();
    return item;
}

void DragonItemSpawner::Free() {
    if (item)
        Destroy(item->Owner());
    item = nullptr;
}

} // namespace zorbel
