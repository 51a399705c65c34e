#pragma once

#include "gamedata/inventory/ReasonLabel.h"
#include "platform/scene/Component.h"
#include "rewards/social/SocialReward.h"

#include <vector>

namespace zorbel {

class CollectReward;
class PlaneTweener;
class SocialRewardActionButton;

/// The social pop-up: one button for each action, each worth lives or coins by the map button that opened it, and the
/// collect button on which an earned reward waits.
class SocialRewardsPopUp : public Component {
public:
    Ref<PlaneTweener> myTweener;
    Ref<CollectReward> rewarderCollectBtn;
    std::vector<Ref<SocialRewardActionButton>> socialButtons;
    FIELDS(myTweener, rewarderCollectBtn, socialButtons)

    void Show(RewardType type);
    void RewardUser(SocialReward reward, ReasonLabel reason);
    void Close();
    ACTIONS(Close)
};

} // namespace zorbel
