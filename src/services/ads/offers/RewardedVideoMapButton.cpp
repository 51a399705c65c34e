/*
 * Places a coins-for-a-video button in the map's row while the player qualifies and a video is
 * ready, and checks again when one loads or closes. Its static rule also serves the gift slot, so
 * a change to it moves both.
 */
#include "services/ads/offers/RewardedVideoMapButton.h"

#include "foundation/QelSetting.h"
#include "gamedata/progress/UnlockManager.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"

namespace zorbel {

COMPONENT(RewardedVideoMapButton);

bool RewardedVideoMapButton::IsAvailable() {
    // A spend of exactly MAX_SPEND still qualifies, while the level must be strictly above the
    // reward level. Level and spend are tested before the video is asked for.
    return UnlockManager::MaxLevelUnlocked() > UnlockManager::REWARD_AD_LEVEL() &&
           LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= MAX_SPEND &&
           AdvManager::Instance()->HasRewardedVideo() && QelSetting::Instance()->userSetting.rewardedVideo;
}

void RewardedVideoMapButton::OnStart() {
    MapEventButton::OnStart();
    // Removing first keeps one subscription per event even if this runs twice; OnDestroy undoes
    // both.
    AdController::OnRewardedVideoLoaded.Remove(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoLoaded.Add(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Add(this, &RewardedVideoMapButton::CheckVisibility);
    gift.DrawAmount(coins);
    CheckVisibility();
}

void RewardedVideoMapButton::OnDestroy() {
    MapEventButton::OnDestroy();
    AdController::OnRewardedVideoLoaded.Remove(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RewardedVideoMapButton::CheckVisibility);
}

void RewardedVideoMapButton::CheckVisibility() {
    // With `checkVisibility` off the button is hidden, not left as it stands.
    if (checkVisibility && IsAvailable())
        ShowInRow(rewardedVideoGiftObj);
    else
        HideFromRow(rewardedVideoGiftObj);
}

void RewardedVideoMapButton::OnClick() {
    // Tested ahead of the base click, so an ignored tap sets off neither that nor the offer.
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    gift.Offer(this, preRollEnabled, coins);
}

} // namespace zorbel
