/*
 * Hands the chosen reward type to the collect button and every action button before the tween
 * opens the pop-up, and pays a waiting reward before it closes.
 */
#include "rewards/social/SocialRewardsPopUp.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "rewards/social/CollectReward.h"
#include "rewards/social/SocialRewardActionButton.h"
#include "rewards/social/SocialRewardsUI.h"

namespace zorbel {

COMPONENT(SocialRewardsPopUp);

void SocialRewardsPopUp::Show(RewardType type) {
    rewarderCollectBtn->SetRewardType(type);
    for (const auto& button : socialButtons) {
        if (type == RewardType::LIFE)
            button->InitLife();
        else
            button->InitGems();
    }
    Owner().SetActive(true);
    // The callback keeps its own reference and tests it, as the button may be gone when the tween
    // calls back.
    const Ref<CollectReward> collect = rewarderCollectBtn;
    myTweener->Show([collect] {
        if (collect)
            collect->Show();
    });
}

void SocialRewardsPopUp::RewardUser(SocialReward reward, ReasonLabel reason) {
    rewarderCollectBtn->Show(reward, reason);
}

void SocialRewardsPopUp::Close() {
    // What was earned and not yet taken is paid as the pop-up goes.
    rewarderCollectBtn->PayWaiting();
    SocialRewardsUI::RewardStatusChanged.Raise();
    // The host forgets the pop-up before the closing tween ends, so a reward arriving meanwhile is
    // granted directly.
    if (SocialRewardsUI::HasInstance())
        SocialRewardsUI::Instance()->Close();
    myTweener->CloseDestroy();
}

} // namespace zorbel
