/*
 * Holds the one social pop-up and routes earned rewards to it, or grants them directly when none
 * is open. The static calls reach it through Open, which gives null without a host or without a
 * pop-up.
 */
#include "rewards/social/SocialRewardsUI.h"

#include "foundation/utility/QelExtensions.h"
#include "rewards/social/CollectReward.h"
#include "rewards/social/SocialRewardsPopUp.h"
#include "shell/assets/PopUpAssetLoader.h"

namespace zorbel {

COMPONENT(SocialRewardsUI);

Ref<SocialRewardsPopUp> SocialRewardsUI::Open() {
    return HasInstance() ? Instance()->socialRewardsPopUp : nullptr;
}

void SocialRewardsUI::Show(RewardType type) {
    // A pop-up still held is reused and only set up again for the new type; if making one fails,
    // nothing is shown.
    if (!socialRewardsPopUp) {
        const auto made = QelExtensions::OpenUnder(PopUpAssetLoader::GetStorePopup(POPUP_NAME), &Owner());
        socialRewardsPopUp = made ? made->GetComponent<SocialRewardsPopUp>() : nullptr;
    }
    if (socialRewardsPopUp)
        socialRewardsPopUp->Show(type);
}

void SocialRewardsUI::RewardUser(SocialReward reward, ReasonLabel reason) {
    if (const auto popup = Open()) {
        popup->RewardUser(reward, reason);
        return;
    }
    // Earned with nowhere to wait: paid as the collect button would pay it.
    CollectReward::Grant(reward, reason);
    RewardStatusChanged.Raise();
}

bool SocialRewardsUI::IsRewardPending() {
    const auto popup = Open();
    // With no pop-up there is no collect button to hold a reward, so the answer is false.
    return popup && popup->rewarderCollectBtn->IsRewardPending();
}

bool SocialRewardsUI::IsCollectButtonActive(RewardType type) {
    const auto popup = Open();
    return popup && popup->rewarderCollectBtn->IsRewardPening(type);
}

} // namespace zorbel
