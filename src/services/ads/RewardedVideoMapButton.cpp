/*
 * Offers gems on the map for watching a video. The amount is drawn and shown before the click,
 * paid after the video, and then drawn anew. The loaded and closed events of `AdController` decide
 * again whether the button stands in its row. A click passes through the pre-roll when that is
 * wanted and can be made, and otherwise goes straight to the video.
 */
#include "services/ads/RewardedVideoMapButton.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "rewards/GiftManager.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/RewardedVideoPreRoll.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/map/ShowAdPopup.h"

namespace zorbel {

COMPONENT(RewardedVideoMapButton);

// The level test is strict: with a threshold of 20, a player at level 20 gets no offer and one at
// 21 does. Spending exactly `MAX_SPEND` still qualifies.
bool RewardedVideoMapButton::IsAvailable() {
    return UnlockManager::MaxLevelUnlocked() > UnlockManager::REWARD_AD_LEVEL() &&
           LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= MAX_SPEND &&
           AdvManager::Instance()->HasRewardedVideo() && QelSetting::Instance()->userSetting.rewardedVideo;
}

void RewardedVideoMapButton::OnStart() {
    MapEventButton::OnStart();
    // Removed before it is added, so that a handler already subscribed is not run twice for one
    // event.
    AdController::OnRewardedVideoLoaded.Remove(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoLoaded.Add(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Add(this, &RewardedVideoMapButton::CheckVisibility);
    DrawAmount();
    CheckVisibility();
}

void RewardedVideoMapButton::OnDestroy() {
    MapEventButton::OnDestroy();
    AdController::OnRewardedVideoLoaded.Remove(this, &RewardedVideoMapButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &RewardedVideoMapButton::CheckVisibility);
}

void RewardedVideoMapButton::DrawAmount() {
    // Kept in the field because `Reward` pays this very number, whether or not there is a label to
    // show it.
    gemsToAward = QelRandom::pickRandom(AppConfig::GoldGiftRewardedVideo);
    if (coins)
        coins->Set(std::to_string(gemsToAward));
}

void RewardedVideoMapButton::CheckVisibility() {
    if (checkVisibility && IsAvailable())
        ShowInRow(rewardedVideoGiftObj);
    else
        HideFromRow(rewardedVideoGiftObj);
}

void RewardedVideoMapButton::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    if (preRollEnabled && QelSetting::Instance()->userSetting.rewardedPreRoll) {
        if (!preRoll && ShowAdPopup::HasInstance())
            preRoll = RewardedVideoPreRoll::Make(ShowAdPopup::Instance()->PopUpUIParent);
        if (preRoll) {
            preRoll->Show(
                [self = Ref(this)] {
                    // The button may be gone by the time the player answers the pre-roll.
                    if (self)
                        self->WatchVideo();
                },
                RewardedVideoGiftType::Coin);
            return;
        }
    }
    WatchVideo();
}

void RewardedVideoMapButton::WatchVideo() {
    const Ref<RewardedVideoMapButton> self = this;
    AdvManager::Instance()->ShowRewardedVideo(LOCATION, [self] {
        // The map may have been left while the video played.
        if (self)
            self->Reward();
    });
}

void RewardedVideoMapButton::Reward() {
    if (preRoll && preRoll->Owner().IsActive())
        preRoll->Owner().SetActive(false);
    // Paid before the next draw: `DrawAmount` overwrites `gemsToAward`, so the reverse order would
    // pay an amount that the player had not been shown.
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, gemsToAward, ReasonLabel::RewardedVideo));
    DrawAmount();
}

} // namespace zorbel
