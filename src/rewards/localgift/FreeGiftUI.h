#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/scene/Component.h"
#include "rewards/localgift/GiftBoxData.h"

#include <vector>

namespace zorbel {

class Button;
class GiftBox;
class MoveMe;
class PlaneTweener;
class QelText;

/// Where the play-time gift is claimed: three boxes drop in, the player opens one, the others show what they held, and
/// the chosen gift flies to its counter. With a video ready it first offers to multiply the gift; closing instead
/// takes the gift as drawn.
class FreeGiftUI : public Component {
public:
    Ref<PlaneTweener> tween;
    std::vector<Ref<GiftBox>> giftBoxes;
    Ref<Button> closeButton;
    Ref<SceneObject> closeBtn2, doubleUp;
    Ref<QelText> headerText;
    MaybeRef<SceneObject> zidivuvIrirObj;
    /// The boxes of a season that brings none of its own.
    GiftBoxData giftBoxData;
    FIELDS(tween, giftBoxes, closeButton, closeBtn2, doubleUp, headerText, zidivuvIrirObj, giftBoxData)

    /// Multipliers used since the gift became ready.
    int doubleUpCount = 0;

    void Show(float time, const std::vector<GiftReward>& _rewards);
    void GiveReward(int rewardIndex, Vec3 position);
    void OnSelectReward();
    void MyGiftAwarded();
    void Close(float time);
    bool Collecting() const { return isCollecting; }
    void OnPassPurchased();
    void PurchaseZidivuvIrir();
    void ShowRewardMultiplierMeter(Ref<SceneObject> parent);
    void MultiplyRewardsFromCurveMeter(float multiplier, bool isSuccess);
    /// The close buttons.
    void CloseDialog() { Close(CLOSE_TIME); }
    ACTIONS(PurchaseZidivuvIrir, CloseDialog)

    static constexpr float CLOSE_TIME = 0.3f;

    bool IsGranting() const { return giftAwardingInProgress; }
    const std::vector<GiftReward>& Rewards() const { return Rewards_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CleanState();
    Routine DropBoxes();
    Routine Closing(float delay);
    /// Through the store page's panel when it is open, or else straight to the timer and the gift path.
    void Grant(const GiftReward& gift, Vec3 position, Action onAwarded);
    void CloseMultiplier();

    std::vector<GiftReward> Rewards_;
    GiftReward giftReward;
    Vec3 giftBoxPosition{};
    bool isCollecting = false;
    bool rewardMeterOn = false;
    bool giftAwarded = false;
    bool giftAwardingInProgress = false;
    Ref<SceneObject> dummyGiftFlyer = nullptr;
    Ref<SceneObject> obj = nullptr;
};

} // namespace zorbel
