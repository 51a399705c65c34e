/*
 * Shows an offer of extra balls when the shared offer rules and the kind of level allow it, and on
 * a tap plays a video and closes itself. Visibility is worked out on creation and on each enable,
 * until the first tap freezes it. The balls are not added here: the paid video only raises an
 * event.
 */
#include "services/ads/offers/PreLevelBallReward.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "play/BonusLevel.h"
#include "play/GameplayController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/RewardedOffer.h"
#include "story/wager/WagerEventManager.h"

#include <string>

namespace zorbel {

COMPONENT(PreLevelBallReward);

bool PreLevelBallReward::IsAvailable() {
    return RewardedOffer::IsAvailable(RewardedOffer::LevelRule::Above, RewardedOffer::SPEND_CAP, true) &&
           !WagerEventManager::IsWagerLevel && !BonusLevel::startBonusLevel;
}

void PreLevelBallReward::OnCreate() {
    QelButtonInteractable::OnCreate();
    CheckVisibility();
}

void PreLevelBallReward::OnEnable() {
    QelButtonInteractable::OnEnable();
    CheckVisibility();
    RewardBallsNumber = REWARD_BALLS;
    NumberOfBallsReward->Set("+" + std::to_string(RewardBallsNumber));
}

void PreLevelBallReward::CheckVisibility() {
    // After a tap the closing tween owns the object, so the rules no longer switch it on or off.
    if (isAdShowing)
        return;
    adShown = !IsDepricated && IsAvailable();
    if (Owner().IsActiveSelf() != adShown)
        Owner().SetActive(adShown);
}

void PreLevelBallReward::OnClick() {
    QelButtonInteractable::OnClick();
    // The flag is set and tested in one step, so a second tap during the closing tween starts no
    // second video.
    if (std::exchange(isAdShowing, true))
        return;
    std::string location = "PreLevel_Video_Balls";
    // The banner's number, where there is one, is appended: 3 gives "PreLevel_Video_Balls_3".
    if (GameplayController::HasInstance())
        if (const auto banner = GameplayController::Instance()->ReadyGoNumber())
            location += "_" + std::to_string(*banner);
    // Asked again because the video seen when the offer appeared may be gone by the tap. The offer
    // closes either way.
    if (AdvManager::Instance()->HasRewardedVideo())
        AdvManager::Instance()->ShowRewardedVideo(
            location, [] { RewardPlusBubblesPowerup.Raise(); },
            [] { QelLog::Info("Rewarded Video Closed in between"); });
    tweener->CloseDisable();
}

} // namespace zorbel
