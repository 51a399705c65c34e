#pragma once

#include "foundation/loop/QelUpdater.h"
#include "gamedata/inventory/GiftReward.h"

#include <vector>

namespace zorbel {

class CanvasGroup;
class LuckyWheel;
class PlaneTweener;
class QelButtonInteractable;
class QelText;
class RewardVideoRoulette;
class Skeleton;
class TweenMe;

/// The spin wheel of the map: one free spin a day, more bought with coins at a price that rises with each, and eight
/// prizes of which the jackpot gives three. The prize is drawn before the spin; its records are stored with the
/// pending gifts in the frame in which the spin is spent, so that a game closed while the wheel turns still pays it.
class SpinWheelUI : public QelUpdater {
public:
    static constexpr const char* BUY_INDEX_KEY = "SpinWheelUI.buyIndex";
    static constexpr const char* MY_EVENT_KEY = "SpinWheelEvent";
    static constexpr float MY_EVENT_HOURS = 24;
    static constexpr const char* COIN_ROULETTE_EVENT_KEY = "SpinWheelUI.CoinRouletteEventKey";
    static constexpr float COIN_ROULETTE_EVENT_HOURS = 12;
    static constexpr const char* ROULETTE_PATH = "RewardVideoRoulette";

    Ref<LuckyWheel> wheel;
    Ref<TweenMe> buySpinButton;
    Ref<QelText> spinNowText, nextFreeSpinText, buySpinPrice;
    Ref<QelButtonInteractable> close;
    Ref<SceneObject> spawnPoint;
    MaybeRef<SceneObject> spinWheelNotification;
    Ref<PlaneTweener> spinUITween;
    MaybeRef<TweenMe> coinUIObj;
    MaybeRef<SceneObject> zidivuvIrirObj;
    Ref<CanvasGroup> jackpotCg;
    Ref<Skeleton> jackpotGraphic;
    FIELDS(wheel, buySpinButton, spinNowText, nextFreeSpinText, buySpinPrice, close, spawnPoint, spinWheelNotification,
           spinUITween, coinUIObj, zidivuvIrirObj, jackpotCg, jackpotGraphic)

    void BuySpinClicked();
    void CloseSpinWheel();
    void PurchaseZidivuvIrir();
    ACTIONS(BuySpinClicked, CloseSpinWheel, PurchaseZidivuvIrir)

    void Show();
    void Check();
    void EnableSpin();
    static GiftType GetExpectedPrize();
    static int GetMyQuantity(GiftType kind);
    static GiftReward newGiftReward(GiftType kind);
    /// The jackpot's boost: one that the player has unlocked, or coins while none is.
    static GiftReward CheckUnlockedGift();
    int GetSpinPrice();
    void AddFreeSpin();
    void AddPurchasedSpin();
    void ReadBuyIndex();
    void BuyIndexChanged();

    void OnTapDownOnWheel();
    void OnWheelStarted();
    void OnWheelFinished(int section);
    void OnGiftRewarded();
    void Reactivate() { Check(); }
    void MoveOut();
    void ShowRoulette();
    void CoinUpdated();
    void OnPassPurchased();

    bool IsWheelSpinning() const { return isWheelSpinning; }
    GiftType DrawnPrize() const { return drawnPrize; }
    const std::vector<GiftReward>& PrizeOfTheSpin() const { return prize; }

private:
    void OnCreate() override;
    void QelUpdate() override;
    Routine PlayJackpotAnimation();
    void SetEnableSpinTimer(bool shown);

    bool isWheelSpinning = false;
    Ref<RewardVideoRoulette> RewardVideoRoulette_ = nullptr;
    float configAdjustFactor = 1;
    int buyIndex = 0;
    GiftType drawnPrize = GiftType::GEMS;
    /// The records of the spin in progress, made when it is spent.
    std::vector<GiftReward> prize;
};

} // namespace zorbel
