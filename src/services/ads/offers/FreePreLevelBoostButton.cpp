/*
 * Offers a boost for a video before play starts. `Show` takes the callback, lifts a spent reward
 * mark and shows or hides the button; advert events repeat the visibility check. A click leads,
 * through the pre-roll when wanted, to the video, and then `Reward` draws: a boost is awarded
 * through `BoostDialogUI` and reported to the callback, while an empty draw pays coins.
 * `isRewardRecieved` links the two ends: set by a won boost, it holds the offer back until `Show`
 * finds that boost spent.
 */
#include "services/ads/offers/FreePreLevelBoostButton.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/inventory/BoostManager.h"
#include "play/boosts/BoostDialogUI.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "services/ads/AdController.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/GiftOverlay.h"
#include "services/ads/offers/RewardedOffer.h"
#include "services/ads/offers/RewardedVideoPreRoll.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"

#include <algorithm>

namespace zorbel {

COMPONENT(FreePreLevelBoostButton);

std::vector<BoostType> FreePreLevelBoostButton::BoostsOf(RewardedVideoGiftType type) {
    using enum BoostType;
    // Arrow stands twice among four entries, so with equal chances per entry it comes up half the
    // time. Any type other than `PreLevel_Boost` gets the second list.
    if (type == RewardedVideoGiftType::PreLevel_Boost)
        return {Arrow, Arrow, Splash, ThunderBubble};
    return {Sheild, DoubleCollectiable, Freeze, Parachute, SuperBomb};
}

const char* FreePreLevelBoostButton::LocationOf(RewardedVideoGiftType type) {
    switch (type) {
    case RewardedVideoGiftType::PreLevel_Boost: return "PreLevel_Boost";
    case RewardedVideoGiftType::Neverland_Boost: return "Neverland_Boost";
    case RewardedVideoGiftType::Ingame_Boost: return "InGame_Boost";
    // Listed without a location of their own, they end in the empty string. With no default case,
    // a compiler can warn when a new type is left out.
    case RewardedVideoGiftType::Coin:
    case RewardedVideoGiftType::Life: break;
    }
    return "";
}

void FreePreLevelBoostButton::OnStart() {
    QelButtonInteractable::OnStart();
    Subscribe();
}

// The subscriptions end here and not in `Hide`, so that a hidden button can come back when a video
// loads.
void FreePreLevelBoostButton::OnDestroy() {
    QelButtonInteractable::OnDestroy();
    AdController::OnRewardedVideoLoaded.Remove(this, &FreePreLevelBoostButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.Remove(this, &FreePreLevelBoostButton::CheckVisibility);
}

void FreePreLevelBoostButton::Subscribe() {
    AdController::OnRewardedVideoLoaded.AddOnce(this, &FreePreLevelBoostButton::CheckVisibility);
    AdController::OnRewardedVideoAdClosed.AddOnce(this, &FreePreLevelBoostButton::CheckVisibility);
}

bool FreePreLevelBoostButton::CanShowFreeButton() const {
    return !isRewardRecieved &&
           RewardedOffer::IsAvailable(RewardedOffer::LevelRule::AtLeast, RewardedOffer::BOOST_SPEND_CAP, true);
}

void FreePreLevelBoostButton::Show(const std::function<void(BoostType)>& onGranted) {
    // Subscribed here too: the button may never have been active before.
    Subscribe();
    // The mark is lifted once none of the button's kinds is free any more. A won Splash that is
    // still free keeps the offer away; when it no longer is, the next `Show` can offer again. An
    // advert event alone does not lift the mark.
    if (isRewardRecieved) {
        const auto boosts = BoostManager::Instance();
        const auto kinds = BoostsOf(videoButtonType);
        if (std::ranges::none_of(kinds, [&](BoostType kind) { return boosts->IsFreeBoost(kind); }))
            isRewardRecieved = false;
    }
    if (CanShowFreeButton()) {
        Enable();
    } else {
        SetInteractable(false);
        Hide();
    }
    // Stored even when the offer is hidden, because `CheckVisibility` may open it later. It
    // replaces the callback of an earlier `Show`.
    callback = onGranted;
}

void FreePreLevelBoostButton::CheckVisibility() {
    if (CanShowFreeButton())
        Enable();
    else
        Hide();
}

void FreePreLevelBoostButton::Enable() {
    SetInteractable(true);
    // Advert events can call this repeatedly; content already showing is not tweened in again.
    if (!contentTweenMe->Owner().IsActiveSelf())
        contentTweenMe->Show();
    // Other types leave both objects as they are.
    if (videoButtonType == RewardedVideoGiftType::PreLevel_Boost) {
        if (normalBoostObj)
            normalBoostObj->SetActive(true);
        if (boostNPlayObj)
            boostNPlayObj->SetActive(false);
    }
}

void FreePreLevelBoostButton::Hide() {
    contentTweenMe->Owner().SetActive(false);
}

void FreePreLevelBoostButton::OnClick() {
    QelButtonInteractable::OnClick();
    const bool explain = (videoButtonType == RewardedVideoGiftType::PreLevel_Boost ||
                          videoButtonType == RewardedVideoGiftType::Neverland_Boost) &&
                         RewardedVideoPreRoll::IsWanted(videoButtonType);
    // Made once and reused. If it cannot be made, the click goes on to the video without an
    // explanation.
    if (explain && !preRoll)
        preRoll = RewardedVideoPreRoll::Make(preRollParent ? preRollParent.Get()
                                                           : PopupCanvas::Instance()->GeneralPopUpParent.Get());
    if (explain && preRoll) {
        preRoll->Show(
            [self = Ref(this)] {
                if (self)
                    self->RewardedBoost();
            },
            videoButtonType);
        return;
    }
    RewardedBoost();
}

void FreePreLevelBoostButton::RewardedBoost() {
    // Closed before the video is asked for, so that a second click cannot ask again. If no boost
    // is won, the closed event can bring the offer back through `CheckVisibility`.
    SetInteractable(false);
    Hide();
    AdvManager::Instance()->ShowRewardedVideo(LocationOf(videoButtonType), [self = Ref(this)] {
        if (self)
            self->Reward();
    });
}

void FreePreLevelBoostButton::Reward() {
    const auto overlay = GiftOverlay::Instance();
    // The types without a list of their own draw as `Neverland_Boost`.
    const BoostType won = RewardedOffer::DrawBoost(BoostsOf(videoButtonType == RewardedVideoGiftType::PreLevel_Boost
                                                                ? videoButtonType
                                                                : RewardedVideoGiftType::Neverland_Boost));
    if (won == BoostType::None) {
        // Stored with the pending gifts while the box plays, so that a kill before its coins fly in still pays them,
        // at the next visit to the map; their flight takes them off the list.
        const GiftReward coins(GiftType::GEMS, RewardedOffer::DrawCoins(), ReasonLabel::RewardedVideo);
        if (GiftUI::HasInstance())
            GiftUI::Instance()->AddGiftToPending(coins);
        // Captures the coins and the position by value and not the button, so they are paid even
        // if the pop-up is gone when the box ends. Without an overlay there is no position to
        // start from.
        const auto grant = [coins, from = overlay ? std::optional(overlay->GiftPosition()) : std::nullopt] {
            GiftManager::Instance()->GiveGift(coins, from);
        };
        if (overlay)
            overlay->Show(grant);
        else
            grant();
        // Coins leave `isRewardRecieved` unset, so the offer may return after them.
        return;
    }
    // Marked at once, so that the offer stays away whatever becomes of the box.
    isRewardRecieved = true;
    // The boost is awarded whether or not the button still exists; only the report to the callback
    // needs it.
    const auto grant = [self = Ref(this), won] {
        BoostDialogUI::Instance()->AwardFreeBoost(won, 1, ReasonLabel::RewardedBoost, false);
        if (self && self->callback)
            self->callback(won);
    };
    if (overlay)
        overlay->Show(SpriteLoader::Instance()->GetBoostIconSprite(won), grant);
    else
        grant();
}

} // namespace zorbel
