/*
 * Offers one boost for a video during a level. `Show` draws the boost and opens the offer; a click
 * leads, through the pre-roll or directly, to closing the offer and playing the video, and the
 * reward loads the boost into the cannon, behind the gift overlay when there is one. Advert and
 * purchase events check the offer again while the button is enabled. `randomBoost` carries the
 * draw from `Show` to the reward, and `rewardTaken` bars further offers.
 */
#include "services/ads/offers/FreeBoostButton.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "play/BonusLevel.h"
#include "play/GameplayController.h"
#include "rewards/GiftManager.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/GiftOverlay.h"
#include "services/ads/offers/RewardedOffer.h"
#include "services/ads/offers/RewardedVideoPreRoll.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"
#include "store/billing/BillingManager.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(FreeBoostButton);

namespace {

constexpr float BOOST_LOAD_SPEED = 2;

bool IsOffered() {
    return RewardedOffer::IsAvailable(RewardedOffer::LevelRule::AtLeast, RewardedOffer::BOOST_SPEND_CAP, true);
}

bool IsSpecialLevel() {
    return LevelSelectController::UsingLevelUp || BonusLevel::startBonusLevel || WagerEventManager::IsWagerLevel ||
           (LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress);
}

} // namespace

std::vector<BoostType> FreeBoostButton::Boosts() {
    using enum BoostType;
    // Repeated entries weigh the draw: if each entry has the same chance, Bomb and Magic come up 2
    // times in 6 each, Fireball and Snake once in 6.
    return {Bomb, Bomb, Magic, Magic, Fireball, Snake};
}

std::string FreeBoostButton::LocationOf(int ballsLeft, int ballsAtStart) {
    // With 30 balls at the start, 24 or more left count as initial and 23 as mid.
    return ballsLeft >= ballsAtStart - EARLY_BALLS ? "InGameFreeBoost-Initial" : "InGameFreeBoost-Mid";
}

void FreeBoostButton::OnStart() {
    QelButtonInteractable::OnStart();
    // The baseline for `LocationOf`. Outside a valid level it stays 0, and then any number of
    // balls left reads as initial.
    if (GlobalData::IsValidLevel() && GameplayController::HasInstance())
        origBubble = GameplayController::Instance()->remainBubbleShoot;
}

void FreeBoostButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    AdController::OnRewardedVideoLoaded.AddOnce(this, &FreeBoostButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.AddOnce(this, &FreeBoostButton::CheckVisibility);
    BillingManager::ProductAwarded.AddOnce(this, &FreeBoostButton::OnProductAwarded);
    isActive = true;
}

void FreeBoostButton::OnDisable() {
    AdController::OnRewardedVideoLoaded.Remove(this, &FreeBoostButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &FreeBoostButton::CheckVisibility);
    BillingManager::ProductAwarded.Remove(this, &FreeBoostButton::OnProductAwarded);
    isActive = false;
    // The run of shots that brings the offer starts again.
    if (GameplayController::HasInstance())
        GameplayController::Instance()->ResetBallCounter();
}

void FreeBoostButton::Show() {
    // Drawn only where the offer can be made, so that a level without it plays as it would have.
    if (rewardTaken || IsSpecialLevel() || !IsOffered())
        return;
    randomBoost = RewardedOffer::DrawBoost(Boosts());
    if (randomBoost == BoostType::None)
        return;
    icon->sprite = SpriteLoader::Instance()->GetBoostIconSprite(randomBoost);
    EnableOffer();
}

// Does not draw again: a video that loads or closes while the offer is open leaves the boost and
// its icon as `Show` set them. When the offer no longer holds, the object goes at once, without
// the closing tween.
void FreeBoostButton::CheckVisibility() {
    if (!isActive || rewardTaken || LevelSelectController::UsingLevelUp || !IsOffered())
        Owner().SetActive(false);
    else
        EnableOffer();
}

void FreeBoostButton::EnableOffer() {
    if (animCtrl)
        animCtrl->SetEnabled(true);
    SetInteractable(true);
    contentTweenMe->Show();
}

void FreeBoostButton::ForcedDisableButton() {
    if (isActive)
        CloseOffer();
}

void FreeBoostButton::CloseOffer(Action after) {
    if (animCtrl)
        animCtrl->SetEnabled(false);
    // Switched off before the tween starts, so that a second click during the closing cannot ask
    // for another video.
    SetInteractable(false);
    contentTweenMe->Close([self = Ref(this), after = std::move(after)] {
        // Runs even if the button was destroyed during the tween; only hiding the object depends
        // on `self`.
        if (after)
            after();
        if (self)
            self->Owner().SetActive(false);
    });
}

void FreeBoostButton::OnClick() {
    QelButtonInteractable::OnClick();
    const auto watch = [self = Ref(this)] {
        if (self)
            self->WacthAd();
    };
    if (QelSetting::Instance()->userSetting.rewardedPreRoll_ingameBooost) {
        // Made on the first click that wants it and kept for later ones. If none can be made, the
        // click falls through to the video.
        if (!preRoll) {
            preRoll = RewardedVideoPreRoll::Make(preRollParent ? preRollParent.Get()
                                                               : PopupCanvas::Instance()->GeneralPopUpParent.Get());
            // Over a level the frost would hide the board that the boost is for.
            if (preRoll)
                preRoll->content->SetReportToFrostOverlay(false);
        }
        if (preRoll) {
            preRoll->Show(watch, RewardedVideoGiftType::Ingame_Boost);
            return;
        }
    }
    watch();
}

void FreeBoostButton::WacthAd() {
    CloseOffer();
    // Read when the video is asked for, not when the offer appeared, so shots fired in between can
    // move the location from initial to mid.
    const int ballsLeft = GameplayController::HasInstance() ? GameplayController::Instance()->remainBubbleShoot : 0;
    AdvManager::Instance()->ShowRewardedVideo(LocationOf(ballsLeft, origBubble), [self = Ref(this)] {
        if (self)
            self->RewardGift();
    });
}

void FreeBoostButton::RewardGift() {
    // Set before the boost is handed over, so that a closed event arriving afterwards makes
    // `CheckVisibility` hide the offer instead of opening it again.
    rewardTaken = true;
    if (randomBoost != BoostType::None && GiftOverlay::HasInstance()) {
        // The boost is captured by value: the button is hidden below while the overlay may still
        // be playing, and the load must not depend on it.
        GiftOverlay::Instance()->Show(SpriteLoader::Instance()->GetBoostIconSprite(randomBoost), [boost = randomBoost] {
            Log::Info("Gift Rewarded");
            if (GameplayController::HasInstance())
                GameplayController::Instance()->LoadBoostBubble(boost, BOOST_LOAD_SPEED);
        });
    } else if (randomBoost != BoostType::None) {
        if (GameplayController::HasInstance())
            GameplayController::Instance()->LoadBoostBubble(randomBoost, BOOST_LOAD_SPEED);
    } else {
        // `CheckVisibility` can open the offer without a draw, so a video may end with no boost
        // chosen; coins are paid then.
        GiftManager::Instance()->GiveGift(
            GiftReward(GiftType::GEMS, RewardedOffer::DrawCoins(), ReasonLabel::RewardedVideo));
    }
    Owner().SetActive(false);
}

} // namespace zorbel
