/*
 * Switches one map slot between a coin gift, the roulette's button and a cross-promotion. It looks
 * again whenever a rewarded video loads or closes or a spin finishes, and a tap hands over to the
 * coin gift's own flow. The amount is drawn at creation, so the label is set before the first tap.
 */
#include "services/ads/offers/RewardedVideoGiftButton.h"

#include "foundation/time/QelEventManager.h"
#include "rewards/wheel/RewardRouletteButton.h"
#include "rewards/wheel/RewardVideoRoulette.h"
#include "services/ads/AdController.h"
#include "services/ads/offers/RewardedVideoMapButton.h"
#include "services/analytics/QelGoogleAnalytics.h"

namespace zorbel {

COMPONENT(RewardedVideoGiftButton);

void RewardedVideoGiftButton::OnCreate() {
    CancelAutoPlayButton::OnCreate();
    // Each handler is removed before it is added, so a repeated call leaves it subscribed once,
    // not twice.
    AdController::OnRewardedVideoLoaded.Remove(this, &RewardedVideoGiftButton::CheckVisibility);
    AdController::OnRewardedVideoLoaded.Add(this, &RewardedVideoGiftButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RewardedVideoGiftButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Add(this, &RewardedVideoGiftButton::CheckVisibility);
    RewardVideoRoulette::SpinFinished.Remove(this, &RewardedVideoGiftButton::CheckVisibility);
    RewardVideoRoulette::SpinFinished.Add(this, &RewardedVideoGiftButton::CheckVisibility);
    // Must precede the draw, or the first amount would come from the shared generator.
    gift.ownDraws = true;
    gift.DrawAmount(coins);
    CheckVisibility();
}

// The events are static and outlive the button, so each one added in OnCreate is removed here.
void RewardedVideoGiftButton::OnDestroy() {
    CancelAutoPlayButton::OnDestroy();
    AdController::OnRewardedVideoLoaded.Remove(this, &RewardedVideoGiftButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RewardedVideoGiftButton::CheckVisibility);
    RewardVideoRoulette::SpinFinished.Remove(this, &RewardedVideoGiftButton::CheckVisibility);
}

void RewardedVideoGiftButton::CheckVisibility() {
    if (!checkVisibility)
        return;
    const bool available = RewardedVideoMapButton::IsAvailable();
    const bool rested = QelEventManager::Instance()->IsReady(RewardRouletteButton::EVENT_LAST_SHOWN, true);
    // The three conditions exclude each other, so exactly one object is active: available and not
    // rested gives the coins, available and rested the roulette, and not available the promotion,
    // whether rested or not.
    rewardedVideoGiftObj->SetActive(available && !rested);
    RewardRouletteButtonReference->SetActive(available && rested);
    crossPromoObj->SetActive(!available);
}

void RewardedVideoGiftButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    QelGoogleAnalytics::Instance()->SendEventHit("Button", "MapButtonClicked", MapVideoGift::LOCATION, -1);
    gift.Offer(this, preRollEnabled, coins);
}

} // namespace zorbel
