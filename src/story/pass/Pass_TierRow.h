#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class IdleMotion;
class Image;
class QelText;
class Pass_TierRow;

/// One reward of a tier row, free or paid: its icons, counts and the control that collects it.
class Pass_RewardItem : public Component {
public:
    /// The minutes badge of a timed gift.
    Ref<SceneObject> timerGO;
    Ref<SceneObject> collectGO, lockGO, checkMarkGO;
    std::vector<Ref<Image>> rewardsImages;
    /// Each sits on a badge, its parent.
    std::vector<Ref<QelText>> counts;
    std::vector<Ref<SceneObject>> infinityGo;
    Ref<QelText> timer;
    bool paid = false;
    FIELDS(timerGO, collectGO, lockGO, checkMarkGO, rewardsImages, counts, infinityGo, timer, paid)

    int currentTier = 0;
    Ref<Pass_TierRow> parentRow;

    /// The gifts of a tier of one track.
    static std::vector<GiftReward> GetGifts(int tier, bool paid);

    void SetCollected(Ref<Pass_TierRow> row, int tier);
    void SetUnlocked(Ref<Pass_TierRow> row, int tier, bool ready);
    void SetLocked(Ref<Pass_TierRow> row, int tier);
    void SetFirstFreeReward(bool collected);
    void SetFirstPaidReward();

    /// The collect control: by the item's track and tier.
    void Collect();
    void CollectFirstFreeReward();
    void CollectFreeReward();
    void CollectPaidReward();
    /// The lock of an unbought paid item.
    void ShowZidivuvIrirPurchasePopUp();
    ACTIONS(Collect, ShowZidivuvIrirPurchasePopUp)

private:
    void Begin(Ref<Pass_TierRow> row, int tier);
    void ShowGifts(const std::vector<GiftReward>& gifts);
    void FlyGifts(const std::vector<GiftReward>& gifts);
    void ShowCollected();
};

/// One tier of the pass's screen, with its free and its paid reward.
class Pass_TierRow : public Component {
public:
    Ref<Pass_RewardItem> FreeRewards, PaidRewards;
    Ref<SceneObject> tierBaseLocked, tierBaseLUnlocked;
    Ref<QelText> tierCount;
    MaybeRef<QelText> tierCount2;
    Ref<SceneObject> tierReadyTimerPanel;
    Ref<QelText> tierReadyTimer;
    Ref<SceneObject> lockedBg, shineComponent;
    /// Runs on the current tier's row only.
    MaybeRef<IdleMotion> animator;
    FIELDS(FreeRewards, PaidRewards, tierBaseLocked, tierBaseLUnlocked, tierCount, tierCount2, tierReadyTimerPanel,
           tierReadyTimer, lockedBg, shineComponent, animator)

    void SetData(int tier);
    void ShowCountdown(bool show);

private:
    void SetAnimation(bool on);
};

} // namespace zorbel
