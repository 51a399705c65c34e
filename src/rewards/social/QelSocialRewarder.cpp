/*
 * Decides which social actions earn a reward, starts them and pays when they succeed.
 * SetCoinReward draws the amounts that the getters then report, and the Can methods test level,
 * login, timers and ads. Act tests again and starts the action, whose result arrives later in a
 * callback or, for a login, in OnFbLogin. Facebook and Twitter rewards restart their timer before
 * RewardUser passes the reward to the UI and raises OnRewarded.
 */
#include "rewards/social/QelSocialRewarder.h"

#include "accounts/social/FacebookManager.h"
#include "accounts/social/FbAppRequestManager.h"
#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/widgets/QelToast.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "rewards/social/SocialRewardsUI.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"

#include <algorithm>

namespace zorbel {

COMPONENT(QelSocialRewarder);

namespace {

constexpr float TOAST_SECONDS = 4;

Ref<QelEventManager> Timers() {
    return QelEventManager::Instance();
}

/// The amounts are drawn again at every look of the store's button, from a stream of their own, so that looking at the
/// store never changes what happens in play.
template <class List>
int Pick(const List& list) {
    // The list must hold at least one amount, as an empty one has no element to pick.
    return list[Random::Stream("social rewards").Range(0, static_cast<int>(list.size()))];
}

void Toast(TextId text) {
    QelToast::Instance()->Show(TextStrings::Get(text), TOAST_SECONDS);
}

} // namespace

void QelSocialRewarder::Init() {
    QelSingleton::Init();
    // Removing first leaves a single handler however often Init runs, so one login is not handled
    // twice.
    FacebookManager::OnLogin.Remove(this, &QelSocialRewarder::OnFbLogin);
    FacebookManager::OnLogin.Add(this, &QelSocialRewarder::OnFbLogin);
    // A timer already registered is left alone, so another Init does not start its wait again.
    if (!Timers()->IsEventRegistered(FbLoginKey))
        Timers()->RegisterEventHours(FbLoginKey, FIRST_LOGIN_REWARD_HOURS, FbLoginHours);
}

bool QelSocialRewarder::CanShowRewards() const {
    // Both limits must hold, and the spending limit is strict: a player who has spent exactly that
    // amount sees no rewards.
    return UnlockManager::MaxLevelUnlocked() >= SHOW_FROM_LEVEL &&
           static_cast<double>(LocalAnalytics::Instance()->GetDollarsInAppPurchase()) < SPENT_DOLLARS_BELOW;
}

bool QelSocialRewarder::IsRewardsAvailable() const {
    // A login reward alone does not count here, although Act still accepts it when its own test
    // passes.
    return CanShowRewards() && (CanRewardPostToFb() || CanRewardInvite() || CanShowVideo());
}

bool QelSocialRewarder::CanRewardFbLogin() const {
    return !FacebookManager::Instance()->HasGrantedFriendsPermissions() && Timers()->IsReady(FbLoginKey, true);
}

int QelSocialRewarder::GetInvitableFriends() {
    const auto requests = FbAppRequestManager::Instance();
    // A missing friends list counts as empty and gives 0, which blocks invitations rather than
    // failing.
    auto friends = requests->ToFbArray(false).value_or(std::vector<std::string>{});
    const auto playing = requests->PlayingFriends();
    // Friends who already play are taken out: five friends of whom two play leave three.
    std::erase_if(friends, [&](const std::string& id) { return std::ranges::find(playing, id) != playing.end(); });
    return static_cast<int>(friends.size());
}

bool QelSocialRewarder::CanRewardInvite() const {
    // The tests stop at the first that fails, so the friends lists are fetched and compared only
    // when everything else allows an invitation.
    return UnlockManager::MaxLevelUnlocked() >= INVITE_FROM_LEVEL && FacebookManager::Instance()->IsValidLogin() &&
           Timers()->IsReady(FbInviteKey, true) &&
           FbAppRequestManager::Instance()->LastInvitedHoursGap(FbInviteHours) &&
           GetInvitableFriends() > INVITABLE_FRIENDS_ABOVE;
}

bool QelSocialRewarder::CanRewardPostToFb() const {
    return UnlockManager::MaxLevelUnlocked() >= POST_FROM_LEVEL && FacebookManager::Instance()->IsValidLogin() &&
           Timers()->IsReady(FbPostKey, true);
}

bool QelSocialRewarder::CanShowVideo() const {
    const auto ads = AdvManager::Instance();
    return !ads->IsPremiumUser() && ads->HasRewardedVideo();
}

// A Twitter post has no case and so counts as unavailable, which keeps its drawn coins out of
// GetTotalRewardValue.
bool QelSocialRewarder::IsAvailable(RewardAction action) const {
    switch (action) {
    case RewardAction::FB_LOGIN: return CanRewardFbLogin();
    case RewardAction::FB_INVITE: return CanRewardInvite();
    case RewardAction::FB_POST: return CanRewardPostToFb();
    case RewardAction::WATCH_VIDEO: return CanShowVideo();
    default: return false;
    }
}

// Every Facebook or video action tests its condition again here, since it may have changed after
// the button was drawn. If it fails, nothing happens and no message appears.
void QelSocialRewarder::Act(RewardAction action, Reward reward) {
    const Ref<QelSocialRewarder> self = this;
    switch (action) {
    case RewardAction::FB_LOGIN:
        if (CanRewardFbLogin()) {
            // Login hands back no result here; OnFbLogin pays instead, so the reward has to be
            // stored before the login starts.
            pendingFbLoginReward = reward;
            FacebookManager::Instance()->Login();
        }
        break;
    case RewardAction::FB_INVITE:
        if (CanRewardInvite())
            FbAppRequestManager::Instance()->InviteAll([self, reward](bool sent) {
                if (!self)
                    return;
                if (!sent) {
                    Toast(TextId::ID_SOCIAL_REWARD_FB_INVITE_ERROR);
                } else if (Timers()->IsReady(FbInviteKey, true)) {
                    // The timer restarts before the payment, so a second success report finds it
                    // not ready and pays nothing, and listeners to OnRewarded already see the
                    // invitation as used.
                    Timers()->ResetRegisterEventHours(FbInviteKey, FbInviteHours);
                    self->RewardUser(reward, ReasonLabel::SocialRewardFbInvite);
                }
            });
        break;
    case RewardAction::FB_POST:
        if (CanRewardPostToFb())
            FbAppRequestManager::Instance()->ShareMe([self, reward](bool shared) {
                if (!self)
                    return;
                if (!shared) {
                    Toast(TextId::ID_SOCIAL_REWARD_FB_POST_ERROR);
                } else if (Timers()->IsReady(FbPostKey, true)) {
                    // Same order as for invitations: restart the timer, then pay. A failed share
                    // leaves the timer alone, so the player can try again at once.
                    Timers()->ResetRegisterEventHours(FbPostKey, FbPostHours);
                    self->RewardUser(reward, ReasonLabel::SocialRewardFbShare);
                }
            });
        break;
    case RewardAction::WATCH_VIDEO:
        // Videos have no timer; they can be repeated for as long as the ads have one ready.
        if (CanShowVideo())
            AdvManager::Instance()->ShowRewardedVideo(VIDEO_PLACEMENT, [self, reward] {
                if (self)
                    self->RewardUser(reward, ReasonLabel::RewardedVideo);
            });
        break;
    case RewardAction::TWITTER_POST: PostToTwitter(); break;
    default: break;
    }
}

void QelSocialRewarder::OnFbLogin() {
    // A login without the friends permission earns nothing and leaves the timer untouched, so a
    // later try can still pay.
    if (!FacebookManager::Instance()->HasGrantedFriendsPermissions()) {
        Toast(TextId::ID_FB_CANT_CONNECT);
        return;
    }
    // CanRewardFbLogin would not do here: it requires the permission to be missing, and by now it
    // has been granted. Only the timer is left to test.
    if (!Timers()->IsReady(FbLoginKey, true))
        return;
    Timers()->ResetRegisterEventHours(FbLoginKey, FbLoginHours);
    RewardUser(pendingFbLoginReward, ReasonLabel::SocialRewardFbLogin);
}

void QelSocialRewarder::TwitterPostComplted(const SocialLogin::ShareResult& result) {
    QelLog::Info("TwitterPostComplted: {} , {}", result.Succeeded() ? "True" : "False", result.rawResult);
    if (!result.Succeeded()) {
        Toast(TextId::ID_SOCIAL_REWARD_FB_POST_ERROR);
        return;
    }
    // A post that succeeds before the timer is ready is dropped without a message or a reward.
    if (!Timers()->IsReady(TwitterPostKey, true))
        return;
    Timers()->ResetRegisterEventHours(TwitterPostKey, TwitterPostHours);
    RewardUser(twitterReward, ReasonLabel::SocialRewarTwitterShare);
}

void QelSocialRewarder::SetCoinReward() {
    // Every action gets a fresh amount, available or not, and keeps it until the next call, so the
    // total and the single amounts shown after one draw agree.
    coinRewards.clear();
    for (const RewardAction action : EnumValues<RewardAction>()) {
        int coins = 0;
        switch (action) {
        case RewardAction::FB_LOGIN: coins = Pick(AppConfig::GoldGiftFbLogin); break;
        case RewardAction::FB_INVITE: coins = Pick(AppConfig::GoldGiftFbInvite); break;
        case RewardAction::FB_POST:
        case RewardAction::TWITTER_POST: coins = Pick(AppConfig::GoldGiftFbTwitterPost); break;
        case RewardAction::WATCH_VIDEO: coins = Pick(AppConfig::GoldGiftRewardedVideo); break;
        default: break;
        }
        coinRewards[action] = coins;
    }
}

int QelSocialRewarder::GetCoinReward(RewardAction action) const {
    const auto found = coinRewards.find(action);
    // Gives 0 for an action with no amount, as before the first draw.
    return found == coinRewards.end() ? 0 : found->second;
}

int QelSocialRewarder::GetTotalRewardValue() const {
    int total = 0;
    for (const auto& [action, coins] : coinRewards)
        if (coins >= 1 && IsAvailable(action))
            total += coins;
    return total;
}

void QelSocialRewarder::RewardUser(std::optional<Reward> reward, ReasonLabel reason) {
    // An empty reward pays nothing and raises no event.
    if (!reward)
        return;
    SocialRewardsUI::RewardUser(*reward, reason);
    OnRewarded.Raise();
}

} // namespace zorbel
