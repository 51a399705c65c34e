#include "rewards/social/CollectReward.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/QelGiftExtensions.h"
#include "rewards/social/SocialRewardsUI.h"

namespace zorbel {

COMPONENT(CollectReward);

void CollectReward::Grant(SocialReward reward, ReasonLabel why) {
    if (reward.type == RewardType::GOLD)
        GiftManager::Instance()->AddGems(reward.quantity, why);
    else
        ItemManager::Instance()->AddLife(reward.quantity, true, false);
}

bool CollectReward::IsRewardPening(RewardType type) const {
    return static_cast<bool>(type == RewardType::GOLD ? coinReward : lifeReward);
}

void CollectReward::Show(SocialReward reward, ReasonLabel why) {
    // A second reward of the same kind does not push the first one out unpaid.
    Pay(reward.type);
    reason = why;
    Waiting waiting{.reward = reward};
    if (GiftUI::HasInstance()) {
        const GiftType kind = reward.type == RewardType::GOLD ? GiftType::GEMS : GiftType::LIFE;
        waiting.stored = GiftReward(kind, reward.quantity, why);
        GiftUI::Instance()->AddGiftToPending(*waiting.stored);
    }
    Slot(reward.type) = waiting;
    Display(reward);
}

void CollectReward::Show() {
    // The reward already waits and is stored: it is only shown again.
    if (const auto& waiting = Slot(showForType)) {
        reason = ReasonLabel::SocialRewardDefault;
        Display(waiting->reward);
    }
}

void CollectReward::Display(const SocialReward& reward) {
    icon->sprite = QelGiftExtensions::GiftIcon(reward.type == RewardType::GOLD ? GiftType::GEMS : GiftType::LIFE);
    quantity->Set(std::to_string(reward.quantity));
    Owner().SetActive(true);
    if (const auto tween = GetComponent<TweenMe>())
        tween->Show();
    SocialRewardsUI::RewardStatusChanged.Raise();
}

void CollectReward::Pay(RewardType type) {
    auto waiting = std::exchange(Slot(type), std::nullopt);
    if (!waiting)
        return;
    if (waiting->stored) {
        // Stored rewards belong to the pending list, which pays them at the next visit if this scene cannot.
        if (!GiftUI::HasInstance())
            return;
        const auto gifts = GiftUI::Instance();
        if (!gifts->IsPending(*waiting->stored))
            return;
        if (type == RewardType::GOLD) {
            // Coins fly as the gift path's own; the list lets the record go when it lands.
            waiting->stored->reason = reason;
            GiftManager::Instance()->GiveGift(*waiting->stored);
            return;
        }
        gifts->RemoveGiftFromPending(*waiting->stored);
    }
    Grant(waiting->reward, reason);
}

void CollectReward::OnClick() {
    QelButtonInteractable::OnClick();
    Pay(showForType);
    if (const auto tween = GetComponent<TweenMe>())
        tween->CloseDisable();
    else
        Owner().SetActive(false);
    SocialRewardsUI::RewardStatusChanged.Raise();
}

void CollectReward::PayWaiting() {
    Pay(RewardType::GOLD);
    Pay(RewardType::LIFE);
}

void CollectReward::OnDestroy() {
    Tween::CancelAll(this);
}

} // namespace zorbel
