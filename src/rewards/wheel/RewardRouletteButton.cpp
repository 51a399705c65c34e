/*
 * Decides whether the roulette's button is on the map, and opens the roulette on a click.
 * Visibility is worked out when the button is enabled or CheckVisibility is called, not every
 * frame. The first click makes the roulette hidden under the popup parent and keeps it, so later
 * clicks reuse the same object.
 */
#include "rewards/wheel/RewardRouletteButton.h"

#include "foundation/QelSetting.h"
#include "foundation/time/QelEventManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tween.h"
#include "rewards/wheel/RewardVideoRoulette.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(RewardRouletteButton);

namespace {

constexpr float FIRST_OPEN_DELAY = 0.25f;

} // namespace

// The level must be above the limit, not equal to it, while a spend of exactly 500 dollars still
// passes.
bool RewardRouletteButton::CanShowSpin() {
    return UnlockManager::MaxLevelUnlocked() > UnlockManager::REWARD_AD_LEVEL() &&
           LocalAnalytics::Instance()->GetDollarsInAppPurchase() <= MOST_SPENT_DOLLARS &&
           AdvManager::Instance()->HasRewardedVideo() && QelEventManager::Instance()->IsReady(EVENT_LAST_SHOWN, true) &&
           QelSetting::Instance()->userSetting.rewardedVideo;
}

void RewardRouletteButton::OnEnable() {
    CancelAutoPlayButton::OnEnable();
    CheckVisibility();
}

void RewardRouletteButton::CheckVisibility() {
    Owner().SetActive(CanShowSpin());
}

void RewardRouletteButton::OnClick() {
    CancelAutoPlayButton::OnClick();
    float wait = 0;
    if (!RewardVideoRoulette_ && ShowAdPopup::HasInstance()) {
        const auto made = Instantiate(Resources::LoadTemplate(ROULETTE_PATH), ShowAdPopup::Instance()->PopUpUIParent);
        made->name = ROULETTE_PATH;
        made->SetActive(false);
        RewardVideoRoulette_ = made->GetComponent<RewardVideoRoulette>();
        // Only a roulette made by this click waits before opening; a kept one is shown with a
        // delay of 0.
        wait = FIRST_OPEN_DELAY;
    }
    const Ref<RewardVideoRoulette> roulette = RewardVideoRoulette_;
    Tween::Delay(Owner(), wait, [roulette] {
        if (roulette)
            roulette->Show();
    });
}

} // namespace zorbel
