/*
 * Draws the rows of the pass's tier list and collects their rewards. SetData compares a row's tier
 * with the player's current one and puts its free and paid items into a collected, unlocked or
 * locked state, each built on Begin's reset. A tap on an item goes through Collect, which records
 * the reward with the pass manager, flies the gifts, may unlock the next tier and then saves. The
 * manager holds the progress, while items keep only their tier and row, so a row must be filled
 * before its items can collect.
 */
#include "story/pass/Pass_TierRow.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/animation/IdleMotion.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "rewards/QelGiftExtensions.h"
#include "story/pass/Pass_Constants.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(Pass_RewardItem);
COMPONENT(Pass_TierRow);

namespace {

// The two icons of a double gift sit this far left and right of the middle.
constexpr float DOUBLE_ICON_X = 53;
/// How far apart two gifts of one item start their flights, in world units.
constexpr float DOUBLE_FLIGHT_OFFSET = 0.3f;

Ref<ZidivuvIrirManager> Pass() {
    return ZidivuvIrirManager::Instance();
}

// The badge is the label's parent, so hiding it takes the label along; a label without a parent is
// left as it is.
void SetBadge(const Ref<QelText>& count, bool shown) {
    if (const auto badge = count->Owner().Parent())
        badge->SetActive(shown);
}

} // namespace

// Items

std::vector<GiftReward> Pass_RewardItem::GetGifts(int tier, bool paid) {
    return Pass_Constants::GetGifts(tier, paid);
}

// Clears whatever an earlier state left, so that an item can be filled again for another tier. The
// callers switch on their marks afterwards; doing so before would lose them here.
void Pass_RewardItem::Begin(Ref<Pass_TierRow> row, int tier) {
    parentRow = row;
    currentTier = tier;
    for (const auto& go : {timerGO, collectGO, lockGO, checkMarkGO})
        go->SetActive(false);
    for (const auto& image : rewardsImages)
        image->Owner().SetActive(false);
    for (const auto& count : counts)
        SetBadge(count, true);
    ShowGifts(GetGifts(tier, paid));
}

void Pass_RewardItem::ShowGifts(const std::vector<GiftReward>& gifts) {
    // Both slots are used below even for a single gift, to hide the second one, so an item with
    // fewer than two of any widget shows no gifts.
    if (gifts.empty() || rewardsImages.size() < 2 || counts.size() < 2 || infinityGo.size() < 2)
        return;
    // The first gift decides for the whole item. This fits the tables, where no row with two gifts
    // holds an INFINITE kind. Free tier 4, INFINITE_LIFE with 30, hides its count and shows the
    // infinity mark and a timer of 30 minutes.
    const bool timed = QelGiftExtensions::IsInfiniteTypeGift(gifts[0].type);
    const auto showIcon = [&](int index, float x) {
        rewardsImages[index]->Owner().SetActive(true);
        rewardsImages[index]->sprite = QelGiftExtensions::GiftIconWithoutStroke(gifts[index].type);
        rewardsImages[index]->Owner().EnsureRect().SetAnchoredPosition({x, 0});
    };
    if (gifts.size() == 1) {
        showIcon(0, 0);
        SetBadge(counts[1], false);
        infinityGo[1]->SetActive(false);
    } else {
        showIcon(0, -DOUBLE_ICON_X);
        showIcon(1, DOUBLE_ICON_X);
        infinityGo[1]->SetActive(timed);
        counts[1]->Owner().SetActive(!timed);
        counts[1]->Set(std::to_string(gifts[1].quantity));
    }
    counts[0]->Owner().SetActive(!timed);
    infinityGo[0]->SetActive(timed);
    counts[0]->Set(std::to_string(gifts[0].quantity));
    timerGO->SetActive(timed);
    if (timed)
        timer->Set(TextStrings::GetFmt(TextId::ID_MINUTES, gifts[0].quantity));
}

// Leaves the lock alone, since Begin has already hidden it.
void Pass_RewardItem::ShowCollected() {
    checkMarkGO->SetActive(true);
    timerGO->SetActive(false);
    collectGO->SetActive(false);
}

void Pass_RewardItem::SetCollected(Ref<Pass_TierRow> row, int tier) {
    Begin(row, tier);
    ShowCollected();
}

// Meant for passed tiers and the current one. The caller works out ready from the calendar and
// passes true for a passed tier.
void Pass_RewardItem::SetUnlocked(Ref<Pass_TierRow> row, int tier, bool ready) {
    Begin(row, tier);
    const auto pass = Pass();
    const bool passed = tier < pass->CurrentTier();
    // Speaks of the current tier's stars, so it is used below only when the tier is not a passed
    // one.
    const bool starsIn = pass->IsRewardReadyForCurrentTier();
    if (paid) {
        // Without the pass the paid item stays locked even on a passed tier, though its gifts
        // remain visible.
        if (!pass->IsPassPurchased()) {
            lockGO->SetActive(true);
        } else if (passed) {
            if (pass->IsPaidRewardCollectedForTier(tier))
                ShowCollected();
            else
                collectGO->SetActive(true);
        } else {
            collectGO->SetActive(starsIn && ready);
        }
        return;
    }
    // With current tier 5, an uncollected tier 3 shows its button whatever the stars. Tier 5
    // itself needs both its stars and ready. A collected current tier is not checked here, because
    // SetData sends it to SetCollected instead.
    const bool waiting = passed ? !pass->IsFreeRewardCollectedForTier(tier) : starsIn;
    collectGO->SetActive(ready && waiting);
}

void Pass_RewardItem::SetLocked(Ref<Pass_TierRow> row, int tier) {
    // Begin also draws the gifts, so the player sees what a locked tier will give.
    Begin(row, tier);
    lockGO->SetActive(true);
}

// Tier 0 has no row in the tables, so Begin would draw nothing for it; the single bomb is set up
// by hand here.
void Pass_RewardItem::SetFirstFreeReward(bool collected) {
    currentTier = 0;
    for (const auto& go : {timerGO, lockGO})
        go->SetActive(false);
    collectGO->SetActive(!collected);
    checkMarkGO->SetActive(collected);
    if (rewardsImages.empty() || counts.empty() || infinityGo.empty())
        return;
    rewardsImages[0]->Owner().SetActive(true);
    rewardsImages[0]->sprite = QelGiftExtensions::GiftIconWithoutStroke(GiftType::BOMB);
    rewardsImages[0]->Owner().EnsureRect().SetAnchoredPosition({0, 0});
    if (rewardsImages.size() > 1)
        rewardsImages[1]->Owner().SetActive(false);
    if (counts.size() > 1)
        SetBadge(counts[1], false);
    if (infinityGo.size() > 1)
        infinityGo[1]->SetActive(false);
    infinityGo[0]->SetActive(false);
    SetBadge(counts[0], true);
    counts[0]->Owner().SetActive(true);
    counts[0]->Set("1");
}

// The check mark follows the purchase and not the list of collected rewards, as the purchase is
// this reward.
void Pass_RewardItem::SetFirstPaidReward() {
    currentTier = 0;
    const bool bought = Pass()->IsPassPurchased();
    timerGO->SetActive(false);
    collectGO->SetActive(false);
    checkMarkGO->SetActive(bought);
    lockGO->SetActive(!bought);
}

void Pass_RewardItem::Collect() {
    if (paid)
        CollectPaidReward();
    else if (currentTier == 0)
        CollectFirstFreeReward();
    else
        CollectFreeReward();
}

// Two gifts start 0.3 to the left and right of the item's middle, so their flights do not cover
// each other. An empty list flies nothing.
void Pass_RewardItem::FlyGifts(const std::vector<GiftReward>& gifts) {
    const Vec3 at = Owner().Position();
    const auto giftManager = GiftManager::Instance();
    if (gifts.size() == 1) {
        giftManager->GiveZidivuvIrirGift(gifts[0], at);
        return;
    }
    for (std::size_t index = 0; index < gifts.size(); ++index) {
        const float side = index == 0 ? -DOUBLE_FLIGHT_OFFSET : DOUBLE_FLIGHT_OFFSET;
        giftManager->GiveZidivuvIrirGift(gifts[index], at + Vec3(side, 0, 0));
    }
}

void Pass_RewardItem::CollectFirstFreeReward() {
    const auto pass = Pass();
    // Stops a second tap, or one on a row drawn before the tier moved on, from giving another
    // bomb.
    if (pass->CurrentTier() != 0 || pass->IsFreeRewardCollectedForTier(0))
        return;
    // Recorded before the bomb flies, so that the bomb is given once whatever happens during its flight.
    pass->CollectFreeReward(0);
    collectGO->SetActive(false);
    const Ref<Pass_RewardItem> self = this;
    GiftManager::Instance()->GiveZidivuvIrirGift(GiftReward(GiftType::BOMB, 1, ReasonLabel::ZidivuvIrirReward),
                                                 Owner().Position(), [self] {
                                                     // The list may be closed while the bomb flies, so
                                                     // the item is redrawn only if it still exists.
                                                     if (self)
                                                         self->SetFirstFreeReward(true);
                                                 });
    if (!pass->IsPassPurchased() || pass->IsPaidRewardCollectedForTier(0))
        pass->UnlockNewTier();
    else
        QelLog::Info(">>> Wait for paid reward before changing tier");
    pass->SaveLocal();
}

// Checks neither stars nor calendar itself; it relies on SetUnlocked showing the button only when
// both allow it.
void Pass_RewardItem::CollectFreeReward() {
    const auto pass = Pass();
    if (pass->IsFreeRewardCollectedForTier(currentTier))
        return;
    // Recorded before the flight, so a second tap finds the reward taken and returns above.
    pass->CollectFreeReward(currentTier);
    ShowCollected();
    FlyGifts(GetGifts(currentTier, false));
    // A reward left behind on a passed tier is collected without unlocking anything. On the
    // current tier a buyer has to take the paid reward as well, so the free one alone does not
    // move the pass on.
    if (currentTier == pass->CurrentTier()) {
        if (pass->IsPassPurchased() && !pass->IsPaidRewardCollectedForTier(currentTier))
            QelLog::Info(">>> Wait for paid reward before changing tier");
        else
            pass->UnlockNewTier();
    }
    pass->SaveLocal();
}

void Pass_RewardItem::CollectPaidReward() {
    const auto pass = Pass();
    if (pass->IsPaidRewardCollectedForTier(currentTier))
        return;
    pass->CollectPaidReward(currentTier);
    ShowCollected();
    FlyGifts(GetGifts(currentTier, true));
    // Unlike the free side, this does not wait for the other reward. A buyer on tier 7 who takes
    // the paid reward first unlocks the next tier at once, and the free reward of tier 7 can still
    // be collected as one of a passed tier.
    if (currentTier == pass->CurrentTier())
        pass->UnlockNewTier();
    // Saved last, so that one save holds both the collected reward and any tier unlocked by it.
    pass->SaveLocal();
}

void Pass_RewardItem::ShowZidivuvIrirPurchasePopUp() {
    if (!Pass()->IsPassPurchased())
        Pass()->ShowZidivuvIrirPurchasePopUp();
}

// Rows

void Pass_TierRow::SetAnimation(bool on) {
    if (animator)
        animator->SetEnabled(on);
}

// The time is worked out only when the panel is shown.
void Pass_TierRow::ShowCountdown(bool show) {
    tierReadyTimerPanel->SetActive(show);
    if (show)
        tierReadyTimer->Set(QelExtensions::ToQelString(Pass()->GetTimeRemainingForTierUnlock()));
}

// Sets the backgrounds, shine, countdown panel and animation on each path, so a row can be drawn
// again after the current tier changes.
void Pass_TierRow::SetData(int tier) {
    const auto pass = Pass();
    const int current = pass->CurrentTier();
    tierCount->Set(std::to_string(tier));
    if (tierCount2)
        tierCount2->Set(std::to_string(tier));
    if (tier == 0) {
        lockedBg->SetActive(false);
        shineComponent->SetActive(current == 0);
        tierBaseLocked->SetActive(false);
        tierBaseLUnlocked->SetActive(true);
        tierReadyTimerPanel->SetActive(false);
        // Once the player is past tier 0 its bomb counts as collected, whatever the list of
        // collected tiers says.
        const bool collected = current > 0 || pass->IsFreeRewardCollectedForTier(0);
        FreeRewards->SetFirstFreeReward(collected);
        PaidRewards->SetFirstPaidReward();
        SetAnimation(!collected);
        return;
    }
    lockedBg->SetActive(false);
    shineComponent->SetActive(false);
    tierReadyTimerPanel->SetActive(false);
    if (tier < current) {
        tierBaseLocked->SetActive(false);
        tierBaseLUnlocked->SetActive(true);
        SetAnimation(false);
        if (pass->IsFreeRewardCollectedForTier(tier))
            FreeRewards->SetCollected(this, tier);
        else
            FreeRewards->SetUnlocked(this, tier, true);
        // Without the pass this goes to SetUnlocked, which shows the lock. The true passed there
        // and to the free item says that the calendar no longer holds a passed tier back.
        if (pass->IsPassPurchased() && pass->IsPaidRewardCollectedForTier(tier))
            PaidRewards->SetCollected(this, tier);
        else
            PaidRewards->SetUnlocked(this, tier, true);
    } else if (tier == current) {
        shineComponent->SetActive(true);
        tierBaseLocked->SetActive(false);
        tierBaseLUnlocked->SetActive(true);
        // Drives both the countdown and the collect buttons: while the tier is not ready the
        // countdown shows and neither item can be collected, even with the stars in.
        const bool ready = pass->IsCurrentTierReady();
        ShowCountdown(!ready);
        if (pass->IsFreeRewardCollectedForTier(tier))
            FreeRewards->SetCollected(this, tier);
        else
            FreeRewards->SetUnlocked(this, tier, ready);
        if (pass->IsPassPurchased() && pass->IsPaidRewardCollectedForTier(tier))
            PaidRewards->SetCollected(this, tier);
        else
            PaidRewards->SetUnlocked(this, tier, ready);
        SetAnimation(true);
    } else {
        tierBaseLocked->SetActive(true);
        tierBaseLUnlocked->SetActive(false);
        FreeRewards->SetLocked(this, tier);
        PaidRewards->SetLocked(this, tier);
        lockedBg->SetActive(true);
        SetAnimation(false);
    }
}

} // namespace zorbel
