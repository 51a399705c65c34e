/*
 * Plays a chest's opening on one shared skeleton and gives out what is in it, either after a tap
 * or in a row for the chests that the stored keys pay for. Each path pays through `NItemManager`,
 * waits in `OpenTresaureChest` for the animation, gives the gifts and closes the chest. The
 * routines share the skeleton, the overlay and `isOpeningReward`, so a chest that starts early
 * takes over the display from the one before.
 */
#include "play/endless/NRewardManager.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "platform/animation/Skeleton.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NeverlandManager.h"
#include "rewards/GiftManager.h"

namespace zorbel {

COMPONENT(NRewardManager);

namespace {

constexpr float CHEST_SPEED = 1.25f;
/// Seconds between the gifts of a gold chest that was tapped, and of one that opens by itself.
constexpr float TAPPED_GIFT_GAP = 4.5f, AUTOMATIC_GIFT_GAP = 4;
constexpr Vec3 ABOVE_CHEST{0, 1, 0};

bool PayForChest(bool isSilver) {
    return NItemManager::Instance()->TrySpendKeys(NItemManager::ChestCost(isSilver), isSilver);
}

} // namespace

GiftReward NRewardManager::GetSilverChestReward() {
    return GiftManager::Instance()->GetNeverlandReward(1, ReasonLabel::NeverlandChestSilver);
}

std::vector<GiftReward> NRewardManager::GetGoldChestRewards() {
    std::vector<GiftReward> rewards;
    // The ticket is added only while the endless mode is not available, so the list holds one or
    // two gifts, with the ticket first.
    if (!NeverlandManager::Instance()->IsAvailable())
        rewards.emplace_back(GiftType::NEVERLAND_TICKET, 1, ReasonLabel::NeverlandChestGold);
    rewards.push_back(GiftManager::Instance()->GetNeverlandReward(2, ReasonLabel::NeverlandChestGold));
    return rewards;
}

void NRewardManager::OpenSilverChest() {
    StartRoutine(SilverChestRoutine());
}

void NRewardManager::OpenGoldChest(RewardCallback callback) {
    StartRoutine(GoldChestRoutine(std::move(callback)));
}

Routine NRewardManager::SilverChestRoutine() {
    // Payment empties the store before the first wait, so a second tap during the animation finds
    // too few keys.
    if (!PayForChest(true))
        co_return;
    co_await OpenTresaureChest(silverChest);
    // Closed at once. Closing again when the gift lands would shut a gold chest that was tapped meanwhile.
    Give(GetSilverChestReward(), {});
    CloseChest();
}

Routine NRewardManager::GoldChestRoutine(RewardCallback callback) {
    if (!PayForChest(false))
        co_return;
    co_await OpenTresaureChest(goldChest);
    co_await GiveGoldRewards(TAPPED_GIFT_GAP, callback);
    CloseChest();
}

Routine NRewardManager::Show() {
    // However the opening ends, also when the map is left during it, the chests no longer open by themselves.
    struct Finished {
        ~Finished() {
            if (NeverlandManager::HasInstance())
                NeverlandManager::Instance()->IsAnyTreasueAvailable = false;
        }
    } finished;
    // As payment takes all the silver keys, another round needs new ones that came in during the
    // animation or the pause.
    while (PayForChest(true)) {
        co_await OpenTresaureChest(silverChest);
        Give(GetSilverChestReward(), [self = Ref(this)] {
            if (self)
                self->CloseChest();
        });
        co_await Seconds(GAP_BETWEEN_CHEST_OPENING);
    }
    if (PayForChest(false)) {
        co_await OpenTresaureChest(goldChest);
        co_await GiveGoldRewards(AUTOMATIC_GIFT_GAP, {});
        co_await Seconds(GAP_BETWEEN_CHEST_OPENING);
        CloseChest();
    }
}

Routine NRewardManager::OpenTresaureChest(SkeletonData chest) {
    rewardOverlay->SetActive(true);
    rewardingChest->Owner().SetActive(true);
    rewardingChest->speed = CHEST_SPEED;
    rewardingChest->SetData(chest);
    rewardingChest->GetComponent<TweenMe>()->Show();
    // The skeleton is reused, so the handler of the last chest has to go, or one more would pile
    // up with each opening.
    rewardingChest->completed.RemoveAll(this);
    rewardingChest->completed.Add(this, [this](const std::string& animation) {
        if (animation == "Reveal")
            isOpeningReward = false;
    });
    // Set before the wait below, which would otherwise end at once. Only the end of `Reveal`
    // clears it; the ends of `Idle` and `Claimed` are ignored.
    isOpeningReward = true;
    rewardingChest->SetAnimation("Idle", false);
    rewardingChest->AddAnimation("Claimed", false);
    rewardingChest->AddAnimation("Reveal", false);
    co_await While([this] { return isOpeningReward; });
}

// The callback is taken by value and the list is local, so both live in the routine and outlast
// the pauses between gifts.
Routine NRewardManager::GiveGoldRewards(float gap, RewardCallback callback) {
    const std::vector<GiftReward> rewards = GetGoldChestRewards();
    for (const GiftReward& reward : rewards) {
        Give(reward, {});
        if (callback)
            callback(reward.type);
        // Compares addresses, so `reward` has to stay a reference into the list. Two gifts wait
        // once, for `gap` seconds, and a single gift does not wait.
        if (&reward != &rewards.back())
            co_await Seconds(gap);
    }
}

void NRewardManager::Give(const GiftReward& gift, Action onAwarded) {
    GiftManager::Instance()->GiveGift(gift, rewardingChest->Owner().Position() + ABOVE_CHEST, std::move(onAwarded));
}

void NRewardManager::CloseChest() {
    rewardOverlay->SetActive(false);
    rewardingChest->GetComponent<TweenMe>()->CloseDisable();
}

} // namespace zorbel
