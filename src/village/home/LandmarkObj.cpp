/*
 * Shows one landmark of the village: the picture of its stage, its damaged look, its guard and its
 * tap area. Set applies a complete state, and UpgradeVillage later moves the landmark to a new
 * stage. Type and stage select pictures, damage effects and centre points from the designers'
 * table, so both must be set before anything is drawn. During a raid the attack state drives the
 * pointing arrow, and taps are passed to the RaidController.
 */
#include "village/home/LandmarkObj.h"

#include "platform/animation/Animator.h"
#include "platform/scene/RectTransform.h"

#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "village/home/LandmarkDataAsset.h"
#include "village/home/VillageEnvironment.h"
#include "village/raid/RaidController.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LandmarkObj);
COMPONENT(LandmarkSprites);

namespace {

constexpr Color DAMAGED_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr float FLY_IN_SECONDS = 0.35f, UPGRADE_DELAY = 0.5f;
/// How high the guard's arc rises on its way in, and how far outside the page it starts.
constexpr float ARC_HEIGHT = 720, ENTRY_MARGIN = 120, HALF_PAGE_WIDTH = 540;

const LandmarkDataAsset::LandmarkData* Table(LandmarkType type) {
    return LandmarkDataAsset::Load().Find(type);
}

// Clamps the index into the list, so a table with too few entries repeats its last one: index 7 of
// four entries gives entry 3, and -1 gives entry 0. Null means the list is empty.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    if (list.empty())
        return nullptr;
    return &list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace

std::string LandmarkObj::GuardSkin(LandmarkGuard guard) {
    return guard == LandmarkGuard::Bomb ? "Shield-SolidWood" : "Shield-LiteWood";
}

void LandmarkObj::Set(LandmarkType newType, LandmarkGuard guard, int newStage, bool damaged, bool showShield) {
    type = newType;
    stage = newStage;
    isDamaged = damaged;
    isShielded = showShield;
    Owner().name = EnumName(type);
    // Clears the tint of an earlier state; it must come before SetDamagedState, which darkens the
    // picture again.
    landmarkSpriteRenderer->color = Color(1, 1, 1, 1);
    ShowStageSprite();
    pointingArrow->SetActive(false);
    RaidManager::OnAttackStateChange.AddOnce(this, &LandmarkObj::OnAttackStageChange);
    interactableBtn->SetInteractable(true);
    const bool raiding = RaidController::HasInstance() && RaidController::Instance()->IsRaidMode();
    // In a raid even a damaged landmark shows neither repair sign nor damage effect.
    if (!isDamaged || raiding) {
        repairCanvas->SetActive(false);
        DestroyDamagePfx();
    } else {
        repairCanvas->SetActive(true);
        SetDamagedState();
    }
    SetHedgehog(guard);
    SetUpgradeCanvas();
    // The guard is dressed but hidden. Outside a raid a shielded landmark shows it at once;
    // otherwise it stays hidden until ActivateShield flies it in.
    hedgehogSkeleton->Owner().SetActive(false);
    if (!raiding && isShielded)
        ShowHedgehog();
}

// If the table has no row or no picture for this kind, the present picture stays.
void LandmarkObj::ShowStageSprite() {
    if (const auto* data = Table(type))
        if (const auto* name = At(data->sprites, stage))
            landmarkSpriteRenderer->sprite = Sprite::Find(*name);
}

// Stage and damage change at once, while the picture follows after the delay, so code that reads
// the fields in between already sees the new state.
void LandmarkObj::UpgradeVillage(int newStage, bool repaired, bool showEffect) {
    stage = newStage;
    isDamaged = false;
    Tween::Delay(Owner(), showEffect ? UPGRADE_DELAY : 0, [this, repaired] {
        DestroyDamagePfx();
        repairCanvas->SetActive(false);
        if (const auto& effect = repaired ? pfxRepair : pfxUpgrade) {
            // Switching it off first restarts an effect still active from an earlier upgrade.
            effect->SetActive(false);
            effect->SetActive(true);
        }
        landmarkSpriteRenderer->color = Color(1, 1, 1, 1);
        ShowStageSprite();
        if (showTween)
            showTween->Show([self = Ref<LandmarkObj>(this)] {
                if (self)
                    self->SetUpgradeCanvas();
            });
    });
}

// Removes the old effect first, so repeated calls leave one instance. The tint is applied even
// when no effect is found.
void LandmarkObj::SetDamagedState() {
    DestroyDamagePfx();
    if (const auto* data = Table(type))
        if (const auto* name = At(data->damageTemplates, stage - 1))
            if (const auto effect = Resources::LoadTemplate(*name)) {
                dmgPfxInstance = Instantiate(effect, damagePfxRoot);
                // Takes over the template's own offset, now relative to the effect root.
                dmgPfxInstance->SetLocalPosition(effect->LocalPosition());
                dmgPfxInstance->SetActive(true);
            }
    landmarkSpriteRenderer->color = DAMAGED_TINT;
}

void LandmarkObj::DestroyDamagePfx() {
    if (dmgPfxInstance)
        Destroy(Ref<SceneObject>(dmgPfxInstance));
    // Cleared so that a second call finds nothing to destroy.
    dmgPfxInstance = nullptr;
}

// The guard's skeleton comes from the RaidController, so without one the guard is only noted in
// shownGuard and not dressed.
void LandmarkObj::SetHedgehog(LandmarkGuard guard) {
    shownGuard = guard;
    if (guard == LandmarkGuard::Invalid || !RaidController::HasInstance())
        return;
    hedgehogSkeleton->skin = GuardSkin(guard);
    hedgehogSkeleton->animation = "Shield-Idle";
    hedgehogSkeleton->SetData(RaidController::Instance()->GetGuardSkeleton(guard));
    hedgehogSkeleton->SetAnimation("Shield-Idle", true);
}

void LandmarkObj::ShowHedgehog() {
    const Ref<SceneObject> guard = hedgehogSkeleton->Owner();
    guard->SetLocalPosition(Vec3(0));
    const Vec3 scale = guard->LocalScale();
    // Guards on the right half are mirrored to face the middle. The absolute value keeps a second
    // call from flipping them back: a scale of 0.8 becomes -0.8 both times.
    const float side = Owner().LocalPosition().x >= 0 ? -1.f : 1.f;
    guard->SetLocalScale({side * std::abs(scale.x), scale.y, scale.z});
    guard->SetActive(true);
}

void LandmarkObj::ActivateShield(LandmarkGuard guard) {
    SetHedgehog(guard);
    MoveGuardToProtect(CenterPoint());
}

void LandmarkObj::MoveGuardToProtect(Vec3 target) {
    const Ref<SceneObject> guard = hedgehogSkeleton->Owner();
    // From just beyond the edge of what the village's camera sees.
    const auto view = Owner().GetComponentInParent<VillageView>();
    const float halfWidth = (view ? view->HalfWidth() : HALF_PAGE_WIDTH) + ENTRY_MARGIN;
    const Vec3 here = Owner().LocalPosition();
    const float sign = here.x >= 0 ? 1.f : -1.f;
    // Subtracting the landmark's own x turns the village position into a local one. With a half
    // width of 540 plus the margin of 120, a landmark at x = 300 starts its guard at 660 - 300 =
    // 360, and one at -300 at -360.
    const Vec3 start{sign * halfWidth - here.x, target.y, target.z};
    // The control point of a quadratic curve, 720 * 0.3 = 216 above the target. The path itself
    // passes half as high, 108 above it, at the midpoint.
    const Vec3 mid{(target.x + start.x) * 0.5f, target.y + ARC_HEIGHT * 0.3f, target.z};
    guard->SetLocalPosition(start);
    guard->SetActive(true);
    hedgehogSkeleton->SetAnimation("VS-Entry", false);
    // At f = 0 the weights leave just the start, at f = 1 just the target, so the guard lands
    // exactly on the centre point.
    Tween::Value(guard, 0.f, 1.f, FLY_IN_SECONDS, [guard, start, mid, target](float f) {
        f = std::clamp(f, 0.f, 1.f);
        const float u = 1 - f;
        guard->SetLocalPosition(start * (u * u) + mid * (2 * u * f) + target * (f * f));
    }).OnComplete(Owner(), [skeleton = hedgehogSkeleton] { skeleton->SetAnimation("Shield-Idle", true); });
}

// A hidden guard has nothing to raise. The raising plays once, and the looping animation is queued
// behind it.
void LandmarkObj::RaiseShield() {
    if (!hedgehogSkeleton->Owner().IsActive())
        return;
    hedgehogSkeleton->SetAnimation("Shield-Activate", false);
    hedgehogSkeleton->AddAnimation("Win", true);
}

// A won attack hits the middle of the building; any other result hits the guard, at 0.7 of the
// building's foot-to-middle offset from the guard's position. With a middle 100 above the foot
// that is 70 above the guard's origin.
Vec3 LandmarkObj::GetAttackPosition(int result) const {
    if (result == PlayerRaidData::WON)
        return CenterPointWorld();
    const Ref<SceneObject> guard = hedgehogSkeleton->Owner();
    return guard->Position() + (CenterPointWorld() - Owner().Position()) * 0.7f;
}

void LandmarkObj::DisableEvent() {
    interactableBtn->SetInteractable(false);
}

bool LandmarkObj::TakesTaps() const {
    return interactableBtn->Interactable();
}

// The arrow is placed anew on each change because the centre point depends on the stage. Landmarks
// switched off by DisableEvent get no arrow.
void LandmarkObj::OnAttackStageChange(AttackState state) {
    if (!RaidController::HasInstance() || !RaidController::Instance()->IsRaidMode())
        return;
    pointingArrow->SetLocalPosition(CenterPoint());
    pointingArrow->SetActive(state == AttackState::ChoseLandmark && TakesTaps());
}

void LandmarkObj::ClickOnLandMark() {
    if (RaidController::HasInstance())
        RaidController::Instance()->ClickOnLandmark(this);
}

void LandmarkObj::ClickOnRepair() {
    ClickOnLandMark();
}

// Falls back to the landmark's origin when the table has no point for this kind.
Vec3 LandmarkObj::CenterPoint() const {
    const auto* data = Table(type);
    const Vec2* point = data ? At(data->centerPos, std::max(stage - 1, 0)) : nullptr;
    return point ? Vec3(point->x, point->y, 0) : Vec3(0);
}

Vec3 LandmarkObj::CenterPointWorld() const {
    // The fourth component of 1 makes the matrix apply its translation as well as rotation and
    // scale.
    return Vec3(Owner().WorldMatrix() * Vec4(CenterPoint(), 1));
}

Vec3 LandmarkObj::SpriteCenter() const {
    return Owner().WorldToLocal(SpriteCenterWorld());
}

Vec3 LandmarkObj::SpriteCenterWorld() const {
    const SceneObject& picture = landmarkSpriteRenderer->Owner();
    const auto rect = picture.Rect();
    const Rect bounds = rect ? rect->LocalRect() : Rect{};
    return picture.LocalToWorld({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0});
}

// Lays the tap area over the picture. Anchors and pivot are centred first, so that the position
// given next places the middle of the button.
void LandmarkObj::SetUpgradeCanvas() {
    const auto picture = landmarkSpriteRenderer->Owner().Rect();
    if (!picture)
        return;
    const Vec3 middle = SpriteCenter();
    if (btnCanvasTransform) {
        btnCanvasTransform->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        btnCanvasTransform->SetPivot(Vec2(0.5f));
        btnCanvasTransform->SetAnchoredPosition({middle.x, middle.y});
        btnCanvasTransform->SetSize(picture->Size());
    }
}

// Does nothing until OnStart has found the animator, or if the landmark has no shield sprite.
void LandmarkObj::ShowShieldEffect(bool destroyed) {
    if (shieldAnimator)
        shieldAnimator->Play(destroyed ? "Shield-End" : "Shield-Active");
}

void LandmarkObj::OnStart() {
    if (shieldSpriteRenderer)
        shieldAnimator = shieldSpriteRenderer->GetComponent<Animator>();
}

// Undoes the subscription made in Set, so that the event does not call a destroyed landmark.
void LandmarkObj::OnDestroy() {
    RaidManager::OnAttackStateChange.Remove(this, &LandmarkObj::OnAttackStageChange);
}

} // namespace zorbel
