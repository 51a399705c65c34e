/*
 * Doubles the day's gifts for a watched video, through the calendar pop-up that it finds above
 * itself unless one was assigned. A tap locks the button; then either the reward callback collects
 * and greys it out, or the other callback lets the calendar refresh it.
 */
#include "services/ads/offers/RewardedAdDailyReward.h"

#include "foundation/ui/text/QelText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/daily/DailyLoginRewardsPopUp.h"
#include "services/ads/AdvManager.h"

namespace zorbel {

COMPONENT(RewardedAdDailyReward);

void RewardedAdDailyReward::OnStart() {
    button = GetComponent<Button>();
    if (!dailyLoginRewardsPopUp)
        dailyLoginRewardsPopUp = GetComponentInParent<DailyLoginRewardsPopUp>();
}

void RewardedAdDailyReward::onButtonClick() {
    // Only while the calendar takes a collect and none has begun: a video watched at any other time would pay nothing.
    if (paid || !dailyLoginRewardsPopUp || !dailyLoginRewardsPopUp->CanDouble())
        return;
    // Locked before the video starts, so that a second tap can't ask for another one.
    if (button)
        button->SetInteractable(false);
    const Ref<RewardedAdDailyReward> self = this;
    AdvManager::Instance()->ShowRewardedVideo(
        LOCATION,
        [self] {
            if (self)
                self->Reward();
        },
        [self] {
            if (self && self->dailyLoginRewardsPopUp)
                self->dailyLoginRewardsPopUp->RefreshDoubleButton();
        });
}

void RewardedAdDailyReward::Reward() {
    // Set ahead of the collect, so that Paid() already answers true to whatever the calendar does
    // during it.
    paid = true;
    if (dailyLoginRewardsPopUp)
        dailyLoginRewardsPopUp->CollectReward_x2();
    if (button)
        button->SetInteractable(false);
    if (adIcon)
        adIcon->color = unactiveColor;
    if (text)
        text->SetColor(unactiveColor);
}

} // namespace zorbel
