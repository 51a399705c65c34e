#pragma once

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

#include <string>
#include <vector>

namespace zorbel {

class CanvasGroup;
class ParticleSystem;
class Skeleton;
class SkeletonData;
class SpriteRenderer;

/// The pet on the lantern beside the cannon. It hops on at the start, sleeps when nothing charges it, holds its booster
/// once the bar is full and throws it into the cannon at a tap; a tap on an uncharged pet offers to fill its bar.
class LanternPet : public Component, public IGameplayAnim {
public:
    Ref<Skeleton> skeletonAnimation;
    Ref<SceneObject> canvasObj;
    MaybeRef<CanvasGroup> progressBarCg;
    Vec3 startPosition{}, midPosition{}, finalPosition{};
    Ref<SceneObject> powerUpObj;
    float noActionDuration = 8;
    /// By pet index, the glow's colour and that of the sparks around it.
    std::vector<Color> spriteColors, particleColors;
    std::vector<Ref<ParticleSystem>> colorParticles;
    MaybeRef<SpriteRenderer> colorSprite;
    Ref<SceneObject> effectObj;
    FIELDS(skeletonAnimation, canvasObj, progressBarCg, startPosition, midPosition, finalPosition, powerUpObj,
           noActionDuration, spriteColors, particleColors, colorParticles, colorSprite, effectObj)

    bool IsPointerOverPet = false;

    void Init(Sprite booster, const SkeletonData& data);
    void HopeIn();
    void PlayAnimation(const std::string& name, bool loop);
    void AddAnimation(const std::string& name, bool loop);
    void OnSleep();
    void GameStarting() override { HopeIn(); }
    void SetEffect(int petIndex);
    /// Tints the whole pet.
    void SetTintColor(Color color);
    void OnPowerUpCharge();
    void OnPowerUpReady();
    void ONGameWon();
    void PointerEnter() { IsPointerOverPet = true; }
    void PointerExit() { IsPointerOverPet = false; }
    void SetColorHighlighted();
    void SetColorNormal() {}
    void ThrowPowerUp();
    ACTIONS(PointerEnter, PointerExit, SetColorHighlighted, SetColorNormal, ThrowPowerUp)

    bool IsHoldingBooster() const { return _isPowerUpReady; }
    bool IsCharging() const { return _charging; }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void AnimationStateOnComplete(const std::string& name);
    void FinishThrow();

    bool isAlreadyVisible = false;
    bool _ready = false;
    std::string _lastPlayedAnimName, _currPlayingAnimName;
    float _counter = 0;
    bool _isPowerUpReady = false;
    bool _isSleeping = false;
    bool _charging = false;
    bool _throwing = false;
};

} // namespace zorbel
