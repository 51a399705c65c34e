#pragma once

#include "platform/scene/Component.h"
#include "village/raid/RaidManager.h"

namespace zorbel {

class Button;
class Image;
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
    FIELDS(landmarkSpriteRenderer, shieldSpriteRenderer, damagePfxRoot, pointingArrow, pfxUpgrade, pfxRepair,
           interactableBtn, repairCanvas, hedgehogSkeleton, showTween)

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

    static std::string GuardSkin(LandmarkGuard guard);

private:
    void OnDestroy() override;
    void ShowStageSprite();

    MaybeRef<SceneObject> dmgPfxInstance;
    LandmarkGuard shownGuard = LandmarkGuard::Invalid;
};

} // namespace zorbel
