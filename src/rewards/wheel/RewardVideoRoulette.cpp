/*
 * Runs one coin spin from draw to payout. Enabling the object draws the section and arms the wheel
 * with it; a watched video then spins the wheel, whose callbacks store the prize as pending and
 * finally give it. The members drawn and prize carry the result between those callbacks, so
 * EnableSpin has to run before a video is rewarded.
 */
#include "rewards/wheel/RewardVideoRoulette.h"

#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/core/Math.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/wheel/LuckyWheel.h"
#include "rewards/wheel/RewardRouletteButton.h"
#include "services/ads/AdvManager.h"

#include <array>
#include <climits>

namespace zorbel {

COMPONENT(RewardVideoRoulette);

namespace {

/// By section, in the order of the wheel's art.
constexpr std::array SECTION_COINS{20, 50, 3, 5, 4, 2, 10, 5};

} // namespace

// Section 1 gives 50 coins; section -1 or 8 is outside the table and gives 4 with a warning.
int RewardVideoRoulette::CoinsOf(int section) {
    if (section < 0 || section >= static_cast<int>(SECTION_COINS.size())) {
        QelLog::Warn("Roulette invalid type");
        return COINS_OUTSIDE_THE_WHEEL;
    }
    return SECTION_COINS[section];
}

void RewardVideoRoulette::Show() {
    Owner().SetActive(true);
    SpinUITween->Show();
}

void RewardVideoRoulette::OnEnable() {
    EnableSpin();
}

Roulette RewardVideoRoulette::GetExpectedPrize() {
    return GiftManager::HasInstance() ? GiftManager::Instance()->GetVideoRouletteReward() : Roulette::GEM_FOUR_RIGHT;
}

int RewardVideoRoulette::VideosWatched() {
    return static_cast<int>(Prefs::GetLongWithin(ROULETTE_COUNTER, 0, INT_MAX));
}

void RewardVideoRoulette::EnableSpin() {
    const int counter = VideosWatched();
    QelLog::Info("Counter : {}", counter);
    // The weights are brought up to date with the video count before the draw below, so that the
    // draw can depend on them.
    GiftManager::Instance()->UpdateVideoRewardWeightage(counter);
    WatchVideoButton->SetActive(true);
    DescriptionText->Set(TextStrings::Get(TextId::ID_REWARD_ROULETTE_DESCRIPTION));
    drawn = GetExpectedPrize();
    // The enum value serves directly as the slot number and as the index into SECTION_COINS, so
    // the order of Roulette has to match that table.
    LuckyWheel_->Initialize(
        static_cast<int>(drawn), [this] { OnTapDownOnWheel(); }, [this] { OnWheelStarted(); },
        [this](int section) { OnWheelFinished(section); });
}

void RewardVideoRoulette::OnVideoClick() {
    const Ref<RewardVideoRoulette> self = this;
    AdvManager::Instance()->ShowRewardedVideo(isWithSpinWheel ? "SpinWheel_Coin_Roulette" : "Coin_Roulette", [self] {
        if (self)
            self->OnVideoWatched();
    });
}

void RewardVideoRoulette::OnVideoWatched() {
    WatchVideoButton->SetActive(false);
    LuckyWheel_->SpinWithOutTap();
    // The rest starts once the video is watched, not when the wheel stops, so leaving during the
    // spin does not put it off.
    QelEventManager::Instance()->ResetRegisterEventHours(RewardRouletteButton::EVENT_LAST_SHOWN, REST_HOURS);
    // The count stops at INT_MAX instead of wrapping to a negative number.
    Prefs::SetInt(ROULETTE_COUNTER, AddSaturated(VideosWatched(), 1));
}

void RewardVideoRoulette::OnTapDownOnWheel() {
    CloseButton->SetInteractable(false);
}

void RewardVideoRoulette::OnWheelStarted() {
    // Locked here as well, so the lock does not depend on the tap callback having run first.
    CloseButton->SetInteractable(false);
    // The watched video's coins are stored as it starts, so that a game closed while the wheel turns pays them once.
    prize = {GiftReward(GiftType::GEMS, CoinsOf(static_cast<int>(drawn)), ReasonLabel::MapVideoRoulette)};
    if (GiftUI::HasInstance())
        GiftUI::Instance()->AddGiftToPending(prize);
}

void RewardVideoRoulette::OnWheelFinished(int section) {
    CloseButton->SetInteractable(true);
    // Amounts are compared, not sections. If section 3 was drawn and the wheel reports 7, both pay
    // 5 coins and the stored gift is kept with its Id. A different amount makes a new gift, and
    // the stored one is then taken off the pending list so that only one of them is paid.
    const GiftReward gift = prize.empty() || prize.front().quantity != CoinsOf(section)
                                ? GiftReward(GiftType::GEMS, CoinsOf(section), ReasonLabel::MapVideoRoulette)
                                : prize.front();
    if (!prize.empty() && gift.Id != prize.front().Id && GiftUI::HasInstance())
        GiftUI::Instance()->RemoveGiftFromPending(prize.front());
    prize.clear();
    GiftManager::Instance()->GiveGift(gift, SpawnPoint->Position());
    DescriptionText->Set(TextStrings::Get(TextId::ID_REWARD_ROULETTE_COMEBACK));
    SpinFinished.Raise();
}

void RewardVideoRoulette::Close() {
    LuckyWheel_->ForceButtonStatus(false);
    SpinUITween->CloseDisable();
}

} // namespace zorbel
