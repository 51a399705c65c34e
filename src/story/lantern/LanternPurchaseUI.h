#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Routine.h"

namespace zorbel {

class BoneFollower;
class Image;
class PlaneTweener;
class QelText;
class Skeleton;
class SkeletonData;
enum class BoostType;

/// Sells the lantern pet a full bar, for coins or, past half a bar, for a rewarded video. One showing buys at most
/// once, and a bar that fills meanwhile is not sold again.
class LanternPurchaseUI : public Component {
public:
    Ref<PlaneTweener> tweenMe;
    MaybeRef<Skeleton> petGraphics;
    Ref<Image> powerUpImg;
    MaybeRef<BoneFollower> boneFollower;
    Ref<QelText> vidBtnText, coinBtnTxt;
    Ref<SceneObject> videoBtn;
    FIELDS(tweenMe, petGraphics, powerUpImg, boneFollower, vidBtnText, coinBtnTxt, videoBtn)

    int cost = 0;
    float currentVal = 0;
    int videoRequired = 0;
    bool forcedClose = false;

    void Show(int chargeCount, float fill, BoostType boostType, const SkeletonData& data, Sprite booster);
    void CheckVisibility();
    void BuyUsingCoin();
    void ButUsingVideo();
    void Close();
    ACTIONS(BuyUsingCoin, ButUsingVideo, Close)

protected:
    void OnFixedStep() override;

private:
    /// Fills the bar unless it is already full, then closes.
    void Deliver();

    bool shown = false;
    bool bought = false;
};

/// The pop-up in which the player chooses the lantern pet: one of the unlocked four, or a new one at random each level.
class LanternPetSelectUI : public Component {
public:
    Ref<PlaneTweener> tweenMe;
    Ref<SceneObject> selectBtn, graySelectBtn, selectedBtn;
    Ref<QelText> unlockTxt;
    Ref<Skeleton> petGraphics;
    Ref<Image> powerUpImg;
    MaybeRef<BoneFollower> boneFollower;
    FIELDS(tweenMe, selectBtn, graySelectBtn, selectedBtn, unlockTxt, petGraphics, powerUpImg, boneFollower)

    void Show();
    void Next();
    void Prev();
    void Select();
    void Close();
    BoostType SelectedBoostType() const;
    ACTIONS(Next, Prev, Select, Close)

private:
    void SetPet();
    /// Shows each unlocked pet in turn while the random choice is drawn.
    Routine _RandomPet();
    void DrawPet(BoostType pet);

    std::vector<BoostType> unlockedBoost;
    int selectedPetIndex = 0;
    int currentSelectPetIndex = 0;
    RoutineHandle randomShow;
};

/// Shows the chosen lantern pet and opens the chooser.
class LanterPetButton : public QelButtonInteractable {
public:
    Ref<Skeleton> petGraphic;
    MaybeRef<QelText> petName;
    MaybeRef<SceneObject> lockedBtn;
    FIELDS(petGraphic, petName, lockedBtn)

    void OnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
};

} // namespace zorbel
