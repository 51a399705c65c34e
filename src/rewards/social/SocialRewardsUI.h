#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "rewards/social/SocialReward.h"

namespace zorbel {

class SocialRewardsPopUp;

/// The host of the social pop-up, which it makes when a map button asks and forgets when it closes. A reward that
/// arrives while no pop-up is open is paid at once.
class SocialRewardsUI : public QelSingletonSafe<SocialRewardsUI> {
public:
    static constexpr const char* POPUP_NAME = "SocialRewardsUI";

    /// A reward was put on the collect button or taken off it.
    static inline Event<> RewardStatusChanged;

    void Show(RewardType type);
    static void RewardUser(SocialReward reward, ReasonLabel reason);
    static bool IsRewardPending();
    static bool IsCollectButtonActive(RewardType type);
    void Close() { socialRewardsPopUp = nullptr; }

private:
    static Ref<SocialRewardsPopUp> Open();

    Ref<SocialRewardsPopUp> socialRewardsPopUp = nullptr;
};

} // namespace zorbel
