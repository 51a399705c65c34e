/*
 * Decides whether a won level's chest button shows, and turns a finished rewarded video into a
 * chest animation. Both buttons share one offer rule and one way of playing a chest state. The win
 * menu's button also pays a gift, first to the player's record and then as a delayed flight on
 * screen, while the win screen's only animates.
 */
#include "services/ads/offers/VideoChestButton.h"

#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "play/scene/GameSceneController.h"
#include "rewards/GiftManager.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/RewardedOffer.h"

namespace zorbel {

COMPONENT(WinMenuRewardVideoButton);
COMPONENT(WinScreenVideoButton);

namespace {

constexpr float CLAIM_SECONDS = 0.25f;

} // namespace

bool VideoChestButton::IsOffered() {
    return RewardedOffer::IsAvailable(RewardedOffer::LevelRule::Above, RewardedOffer::SPEND_CAP, false);
}

void VideoChestButton::PlayChest(const std::string& animation) {
    // A button without a chest, or a chest without that state, simply plays nothing.
    if (chest && chest->HasState(animation))
        chest->Play(animation);
}

// The win menu's chest

void WinMenuRewardVideoButton::OnCreate() {
    VideoChestButton::OnCreate();
    // The scene controller holds one handler here, not a list, so this assignment replaces
    // whatever was set before and OnDestroy clears it.
    if (GameSceneController::HasInstance())
        GameSceneController::Instance()->onGameWonChestGiftOpened = [self = Ref(this)] {
            if (self)
                self->CloseChest();
        };
    CheckVisibility();
    PlayChest(IDLE);
}

void WinMenuRewardVideoButton::OnDestroy() {
    if (GameSceneController::HasInstance())
        GameSceneController::Instance()->onGameWonChestGiftOpened = {};
}

void WinMenuRewardVideoButton::CheckVisibility() {
    // Dragon levels get no chest, even when the offer's own rule would allow one.
    Owner().SetActive(IsOffered() && !GlobalData::IsDragonLevel(GlobalData::Level));
}

void WinMenuRewardVideoButton::OnClick() {
    VideoChestButton::OnClick();
    AdvManager::Instance()->ShowRewardedVideo(LOCATION, [self = Ref(this)] {
        // Paid as the video pays, so that neither a closed menu nor a kill before the coins have flown loses them;
        // the flight only shows them coming.
        const GiftReward gift = GiftManager::Instance()->GetGameWinVideoGiftBoxReward();
        GiftManager::Instance()->AwardGiftImmediately(gift);
        if (!self)
            return;
        self->Reward();
        // The player already has the gift by now. The menu may close during these 0.75 s, so both
        // the button and the scene controller are checked again, and if either is gone only the
        // flight is lost.
        Tween::DelayGlobal(GRANT_DELAY, [self, gift] {
            if (self && GameSceneController::HasInstance())
                GameSceneController::Instance()->GiveGift(gift, true, true,
                                                          self->chest ? self->chest->Owner() : self->Owner(), true);
        });
    });
}

void WinMenuRewardVideoButton::Reward() {
    // Runs only after the video has paid, so a video that brings no reward leaves the button
    // usable.
    SetInteractable(false);
    SetEnabled(false);
    PlayChest(CLAIMED);
}

void WinMenuRewardVideoButton::CloseChest() {
    QelLog::Info("Reveal Animation Playing");
    PlayChest(REVEAL);
}

// The win screen's chest

void WinScreenVideoButton::OnEnable() {
    VideoChestButton::OnEnable();
}

void WinScreenVideoButton::CheckVisibility() {
    Owner().SetActive(IsOffered());
    // Without a chest or its clips there is nothing to animate, so the button is hidden even if
    // the offer stands.
    if (!chest || !chest->clips) {
        Owner().SetActive(false);
        return;
    }
    PlayChest(IDLE);
}

void WinScreenVideoButton::OnClick() {
    VideoChestButton::OnClick();
    AdvManager::Instance()->ShowRewardedVideo(LOCATION, [self = Ref(this)] {
        if (self)
            self->StartRoutine(self->Claim());
    });
}

Routine WinScreenVideoButton::Claim() {
    PlayChest(CLAIMED);
    co_await Seconds(CLAIM_SECONDS);
}

} // namespace zorbel
