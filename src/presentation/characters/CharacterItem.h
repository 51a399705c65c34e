#pragma once

#include "gamedata/themes/CharacterTheme.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

#include <optional>
#include <string>

namespace zorbel {

class BoneFollower;
class QelAudioSource;
class Skeleton;

/// The player's character beside the cannon. It acts out the level, and it is the one who fetches a boost bubble: the
/// two events of its throw tell the level controller when the bubble is in its hand and when in the cannon.
class CharacterItem : public Component, public IGameplayAnim {
public:
    CharacterTheme me = CharacterTheme::None;
    Ref<Skeleton> skeletonAnimation;
    Ref<QelAudioSource> audioSource;
    /// Otherwise it walks in on the spot.
    bool moveMe = false;
    /// Local.
    Vec3 startPosition{0}, endPosition{0};
    MaybeRef<SceneObject> shadow;
    /// Its object also has a `_TweenPosition`, and its first child holds the boost bubble.
    Ref<BoneFollower> powerupPlace;
    int powerUpZorder = 11;
    std::string spawnPowerUpEvent, throwPowerUpEvent, powerupBone;
    FIELDS(me, skeletonAnimation, audioSource, moveMe, startPosition, endPosition, shadow, powerupPlace, powerUpZorder,
           spawnPowerUpEvent, throwPowerUpEvent, powerupBone)

    void GameStarting() override;
    void BirdLanded(bool allLanded) override { isFinal = allLanded; }
    void Normal() override;
    void Lose() override;
    void GameOver() override;
    void Continue() override { PlayNormal(); }
    void BubbleShootFromCannon() override;
    void Aim() override;
    void Special(SpecialState state) override;

    /// Ignored during a throw.
    void PlayAnim(const std::string& name, bool loop, float timeScale);
    void PlayNormal();
    void WalkAway();
    void EatFood();
    /// Fetches a boost bubble and throws it into the cannon. A throw under way starts again.
    void SetPowerupAnim(float speed);

    static std::string GetWinAnim(CharacterTheme character);
    std::string GetSkinName() const;

private:
    void OnCreate() override;
    void OnStart() override { SetUpAnimationState(); }

    void SetUpAnimationState();
    void OnAnimationComplete(const std::string& name);
    void OnAnimationEvent(const std::string& name);
    void AfterReaction();
    float BeginWalk(float cycles);
    Routine Eat();

    void LockForThrow();
    void ReleaseThrowLock();
    void PickUpBoost();
    void ThrowBoost();

    bool hasAnimationState = false;
    /// How long the walk under way takes.
    float TOTAL_MOVE_TIME = 0;
    bool isPlayingPowerUpAnimation = false;
    /// The call that ends the lock of a throw that never completes.
    std::optional<int> tweenId;
    /// Where the first throw left the hand, in the world.
    std::optional<Vec3> origPos;
    bool isFinal = false, isWin = false;
};

/// The place of one character in the game scene.
class CharacterItemSpawner : public Component {
public:
    CharacterTheme me = CharacterTheme::None;
    FIELDS(me)

    /// Makes the character once. Empty when it has no template.
    Ref<CharacterItem> Spawn();
    void Free();

private:
    Ref<CharacterItem> item;
};

} // namespace zorbel
