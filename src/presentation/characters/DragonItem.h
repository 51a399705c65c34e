#pragma once

#include "gamedata/themes/EnemyTheme.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/AnimName.h"

#include <string>
#include <vector>

namespace zorbel {

class QelAudioSource;
class Skeleton;

/// The enemy of a boss level. It gloats at the player's misses, is hit by each rescued creature and falls at the last.
class DragonItem : public Component, public IGameplayAnim {
public:
    Ref<Skeleton> skeletonAnimation;
    EnemyTheme me = EnemyTheme::None;
    /// Local: off the screen, and where it stands.
    Vec3 startPosition{0}, endPosition{0};
    float idleTimeScale = 0, hitTimeScale = 0, happyTimeScale = 0;
    /// How long the entry takes to bring it from `startPosition` to `endPosition`.
    static constexpr float totalMoveTime = 1.9f;
    FIELDS(skeletonAnimation, me, startPosition, endPosition, idleTimeScale, hitTimeScale, happyTimeScale)

    static const AnimName::EnemyAnimation& AnimationsOf(EnemyTheme enemy);

    void GameStarting() override;
    void BirdLanded(bool allLanded) override;
    void Normal() override;
    void Lose() override;
    void GameOver() override;
    void Continue() override { Normal(); }
    void Aim() override;
    void Special(SpecialState state) override;

    /// The dead play nothing but their death.
    void PlayAnim(const std::string& name, bool loop, float timeScale);
    /// The speed also applies at once to what is playing.
    void AddAnim(const std::string& name, bool loop, float timeScale, float delay);
    void PlayNormal() { Normal(); }

private:
    void OnCreate() override;

    bool CheckAnimation(const std::string& name) const;
    void SetUpAnimationState();
    void OnAnimationComplete(const std::string& name);
    void BeginEntry();
    void EndEntry();
    Routine TakeLanding(bool allLanded);
    void Flinch();
    void Die();

    Ref<QelAudioSource> audioSource;
    AnimName::EnemyAnimation enemyAnimation;
    /// The clips of its kind, chosen when it is made.
    GameplaySoundController::SFXEnemy enemyAudio;
    bool isEntered = false, isDead = false;
};

/// The place of one enemy in the game scene.
class DragonItemSpawner : public Component {
public:
    EnemyTheme me = EnemyTheme::None;
    /// An attacking bird's run-up, the place it strikes, and where it bounces to.
    std::vector<Ref<SceneObject>> dragonPath;
    FIELDS(me, dragonPath)

    /// Makes the enemy once. Empty when it has no template.
    Ref<DragonItem> Spawn();
    void Free();

private:
    Ref<DragonItem> item;
};

} // namespace zorbel
