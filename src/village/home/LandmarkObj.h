#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "village/raid/RaidManager.h"

#include <vector>

namespace zorbel {

class Animator;
class Button;
class Image;
class RectTransform;
class Skeleton;
class TweenMeNonUI;

/// One landmark standing in the village: its picture by stage, its broken look and repair sign, the guard posted at
/// it, its tap area and the arrow that marks it as a target during a raid.
class LandmarkObj : public Component {
public:
    Ref<Image> landmarkSpriteRenderer;
    MaybeRef<SceneObject> shieldSpriteRenderer;
    Ref<SceneObject> damagePfxRoot, pointingArrow;
    MaybeRef<SceneObject> pfxUpgrade, pfxRepair;
    Ref<Button> interactableBtn;
    Ref<SceneObject> repairCanvas;
    Ref<Skeleton> hedgehogSkeleton;
    MaybeRef<TweenMeNonUI> showTween;
    /// The tap area, laid over the building's picture.
    MaybeRef<RectTransform> btnCanvasTransform;
    MaybeRef<Button> repairBtn;
    /// Carried for the designers; nothing reads them.
    MaybeRef<SceneObject> winPoint, losePoint;
    FIELDS(landmarkSpriteRenderer, shieldSpriteRenderer, damagePfxRoot, pointingArrow, pfxUpgrade, pfxRepair,
           interactableBtn, repairCanvas, hedgehogSkeleton, showTween, btnCanvasTransform, repairBtn, winPoint,
           losePoint)

    LandmarkType type = LandmarkType::Home;
    int stage = 0;
    bool isDamaged = false;
    bool isShielded = false;

    void Set(LandmarkType newType, LandmarkGuard guard, int newStage, bool damaged, bool showShield);
    void UpgradeVillage(int newStage, bool repaired, bool showEffect);
    void SetDamagedState();
    void DestroyDamagePfx();
    void SetHedgehog(LandmarkGuard guard);
    void ShowHedgehog();
    void ActivateShield(LandmarkGuard guard);
    void MoveGuardToProtect(Vec3 target);
    void RaiseShield();
    /// Where an attack ball lands: on the building when the attack wins, on the shield above it otherwise.
    Vec3 GetAttackPosition(int result) const;
    void DisableEvent();
    bool TakesTaps() const;
    void OnAttackStageChange(AttackState state);
    void ClickOnLandMark();
    void ClickOnRepair();
    ACTIONS(ClickOnLandMark, ClickOnRepair)
    /// The building's middle, in the landmark's own units and in the world.
    Vec3 CenterPoint() const;
    Vec3 CenterPointWorld() const;
    /// The middle of the building's picture, in the landmark's own units and in the world.
    Vec3 SpriteCenter() const;
    Vec3 SpriteCenterWorld() const;
    /// Lays the tap area over the building's picture. The repair sign keeps its corner of the picture, since the
    /// pictures leave room around their buildings and its middle would put the sign in the air.
    void SetUpgradeCanvas();
    /// The shield over the building goes up, or breaks away when `destroyed`.
    void ShowShieldEffect(bool destroyed);

    static std::string GuardSkin(LandmarkGuard guard);

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowStageSprite();

    MaybeRef<SceneObject> dmgPfxInstance;
    /// The shield's animations, from the shield's picture when the landmark starts.
    MaybeRef<Animator> shieldAnimator;
    LandmarkGuard shownGuard = LandmarkGuard::Invalid;
};

/// The finished look of each landmark, held for the designers; nothing reads it.
class LandmarkSprites : public Component {
public:
    std::vector<Sprite> landmarks;
    FIELDS(landmarks)
};

} // namespace zorbel
