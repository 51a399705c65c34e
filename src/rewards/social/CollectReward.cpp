#include "rewards/social/CollectReward.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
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
    if (auto& waiting = Slot(reward.type))
        Grant(*std::exchange(waiting, std::nullopt), reason);
    reason = why;
    Slot(reward.type) = reward;
    icon->sprite = QelGiftExtensions::GiftIcon(reward.type == RewardType::GOLD ? GiftType::GEMS : GiftType::LIFE);
    quantity->Set(std::to_string(reward.quantity));
    Owner().SetActive(true);
    if (const auto tween = GetComponent<TweenMe>())
        tween->Show();
    SocialRewardsUI::RewardStatusChanged.Raise();
}

void CollectReward::Show() {
    if (const auto& waiting = Slot(showForType))
        Show(*waiting, ReasonLabel::SocialRewardDefault);
}

void CollectReward::OnClick() {
    QelButtonInteractable::OnClick();
    if (auto& waiting = Slot(showForType))
        Grant(*std::exchange(waiting, std::nullopt), reason);
    if (const auto tween = GetComponent<TweenMe>())
        tween->CloseDisable();
    else
        Owner().SetActive(false);
    SocialRewardsUI::RewardStatusChanged.Raise();
}

void CollectReward::PayWaiting() {
    for (auto* waiting : {&coinReward, &lifeReward})
        if (*waiting)
            Grant(*std::exchange(*waiting, std::nullopt), reason);
}

void CollectReward::OnDestroy() {
    Tween::CancelAll(this);
}

} // namespace zorbel
