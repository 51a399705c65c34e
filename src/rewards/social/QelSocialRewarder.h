#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "platform/core/Random.h"
#include "platform/services/SocialLogin.h"
#include "rewards/social/SocialReward.h"

#include <map>
#include <optional>
#include <string>

namespace zorbel {

/// The rules of the rewards for social actions: which action may be rewarded now, how many coins each is worth this
/// time, the actions themselves and their cooldowns.
class QelSocialRewarder : public QelSingleton<QelSocialRewarder> {
public:
    using Reward = SocialReward;

    static constexpr const char* FbLoginKey = "SocialRewarder.FbLoginKey";
    static constexpr float FbLoginHours = 1000;
    static constexpr const char* FbInviteKey = "SocialRewarder.FbInviteKey";
    static constexpr float FbInviteHours = 48;
    static constexpr const char* FbPostKey = "SocialRewarder.FbPostKey";
    static constexpr float FbPostHours = 120;
    static constexpr const char* TwitterPostKey = "SocialRewarder.TwitterPostKey";
    static constexpr float TwitterPostHours = 120;
    static constexpr float FIRST_LOGIN_REWARD_HOURS = 24;
    static constexpr int SHOW_FROM_LEVEL = 50, INVITE_FROM_LEVEL = 23, POST_FROM_LEVEL = 50;
    static constexpr double SPENT_DOLLARS_BELOW = 25;
    static constexpr int INVITABLE_FRIENDS_ABOVE = 10;
    static constexpr const char* VIDEO_PLACEMENT = "SocialRewarder";

    static inline Event<> OnRewarded;

    void Init() override;

    bool CanShowRewards() const;
    bool IsRewardsAvailable() const;
    bool CanRewardFbLogin() const;
    bool CanRewardInvite() const;
    bool CanRewardPostToFb() const;
    bool CanRewardPostToTwitter() const { return false; }
    bool CanShowVideo() const;
    bool IsAvailable(RewardAction action) const;

    void Act(RewardAction action, Reward reward);
    void SetCoinReward();
    int GetCoinReward(RewardAction action) const;
    int GetTotalRewardValue() const;
    void RewardUser(std::optional<Reward> reward, ReasonLabel reason);
    /// The answer of a post to the short-message network, which no screen offers.
    void TwitterPostComplted(const SocialLogin::ShareResult& result);

private:
    void OnFbLogin();
    /// The short-message post is never offered, so it posts nothing.
    void PostToTwitter() {}
    /// Friends who can be invited: those the network lists, without those who already play.
    static int GetInvitableFriends();

    std::map<RewardAction, int> coinRewards;
    std::optional<Reward> pendingFbLoginReward;
    /// What a short-message post would pay; nothing sets it.
    std::optional<Reward> twitterReward;
};

} // namespace zorbel
