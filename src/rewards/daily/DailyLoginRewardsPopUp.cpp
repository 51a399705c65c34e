/*
 * Runs the daily login calendar: it picks the week from the stored streak, settles a broken
 * streak, lifts the day's tile, pays its gifts once or twice and stores the next day. Show reaches
 * SetCollect at once, or through AnswerStreakBreak when a break is being offered, and the collect
 * buttons pay nothing before that. Both buttons end in BeginReward after a pause, but the doubled
 * one first stores its grants and the next day in HoldDouble. The flags readyToCollectGift,
 * collectAsked, isRewarding and isPopupClosing guard those pauses, and readyToClose turns both
 * collect actions into a close.
 */
#include "rewards/daily/DailyLoginRewardsPopUp.h"

#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftUI.h"
#include "rewards/daily/ContinueDailyStreakUI.h"
#include "rewards/daily/DailyLoginManager.h"
#include "rewards/daily/DailyLoginSchedule.h"
#include "rewards/daily/DailyRewardInfo.h"
#include "services/ads/AdvManager.h"
#include "services/analytics/QelGoogleAnalytics.h"

namespace zorbel {

COMPONENT(DailyLoginRewardsPopUp);

namespace {

constexpr float COLLECT_DELAY = 0.3f, LIFT_DELAY = 0.5f, OVERLAY_FADE = 0.3f, OVERLAY_ALPHA = 0.4f;
constexpr float CLOSE_BUTTON_DELAY = 2, STREAK_OFFER_DELAY = 2;

// The broken-streak check and the stored collect day both read this clock, so the day numbers they
// compare are counted the same way.
DateTime UtcNow() {
    return UnbiasedTime::UtcNow();
}

} // namespace

void DailyLoginRewardsPopUp::OnStart() {
    nextRewardAvailableTime =
        QelPlayerPrefs::GetDate(DailyLoginManager::PP_KEY_REWARD_READY_TIME, DateTime::MinValue());
}

void DailyLoginRewardsPopUp::OnDisable() {
    // The flag is static and outlives this popup: left set, it would make the next calendar's
    // ready tile show a warning.
    streakbreak = false;
}

void DailyLoginRewardsPopUp::Show() {
    tweener->Show();
    readyToCollectGift = isRewarding = readyToClose = false;
    currentDayofStreak = Prefs::GetInt(DailyLoginManager::PP_KEY_CURRENT_DAY_OF_STREAK, 1);
    const auto [dayOfWeek, variant] = DailyLoginSchedule::WeekOf(currentDayofStreak);
    currentDayOfWeak = dayOfWeek;
    // The week is chosen once: a streak that starts again below keeps this week's table.
    DailyLoginGifts = DailyLoginRewards::GetDailyLoginGifts(variant);

    const int collectDay = Prefs::GetInt(DailyLoginManager::PP_KEY_REWARD_COLLECT_DATE, 0);
    // A broken streak is offered back only when a video is ready; otherwise it restarts at day 1
    // without asking.
    if (DailyLoginSchedule::IsStreakBroken(currentDayofStreak, collectDay, QelExtensions::GetNumDays(UtcNow()))) {
        if (CanShowFreeButton()) {
            streakbreak = true;
            CallAfter(STREAK_OFFER_DELAY, [this] {
                if (continueStreakUI)
                    continueStreakUI->Show(currentDayOfWeak, CurrentGifts(),
                                           [self = Ref<DailyLoginRewardsPopUp>(this)](bool saved) {
                                               if (self)
                                                   self->AnswerStreakBreak(saved);
                                           });
            });
        } else {
            currentDayofStreak = currentDayOfWeak = 1;
        }
    }
    // The tiles read streakbreak while they are drawn, so it has to be settled before this call.
    UpdateGiftsInUI();
    // During an offer the collect stays shut until AnswerStreakBreak, since the answer decides
    // which day is paid.
    if (!streakbreak)
        SetCollect();
    if (doubleButton && !CanShowFreeButton()) {
        // Collect stands alone, in the middle.
        doubleButton->Owner().SetActive(false);
        if (const auto rect = collectButton->Rect())
            rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    }
    RefreshDoubleButton();
    StartRoutine(ShowCOllectButtonWithDelay());
}

// A lost streak falls back to day 1 in memory only; the stored count changes at the collect, which
// then writes 2. The flag is cleared before the tiles are redrawn so that the ready tile drops its
// warning.
void DailyLoginRewardsPopUp::AnswerStreakBreak(bool saved) {
    if (!saved)
        currentDayofStreak = currentDayOfWeak = 1;
    streakbreak = false;
    UpdateGiftsInUI();
    SetCollect();
}

Routine DailyLoginRewardsPopUp::ShowCOllectButtonWithDelay() {
    co_await Seconds(timeToShowCollectButton);
    collectButton->SetActive(true);
}

bool DailyLoginRewardsPopUp::CanShowFreeButton() const {
    return UnlockManager::MaxLevelUnlocked() >= UnlockManager::REWARD_AD_LEVEL() &&
           AdvManager::Instance()->HasRewardedVideo();
}

void DailyLoginRewardsPopUp::UpdateGiftsInUI() {
    // The shorter list sets the end, so a missing tile or day is passed over. On day 3, tiles 1
    // and 2 are collected, 3 is ready and 4 to 7 are locked.
    for (int i = 0; i < static_cast<int>(dailyRewards.size()) && i < static_cast<int>(DailyLoginGifts.size()); ++i) {
        const auto& tile = dailyRewards[i];
        tile->SetRewards(i + 1, DailyLoginGifts[i]);
        if (i + 1 < currentDayOfWeak)
            tile->ShowRewardCollectedUI();
        else if (i + 1 == currentDayOfWeak)
            tile->ShowRewardReadyUI();
        else
            tile->ShowRewardLockedUI();
    }
}

void DailyLoginRewardsPopUp::SetCollect() {
    if (!parentOverlay)
        return;
    parentOverlay->Owner().SetActive(true);
    CallAfter(LIFT_DELAY, [this] {
        // The tile changes parent but keeps its world position, so it does not jump when it is
        // lifted.
        if (const auto tile = CurrentTile())
            tile->Owner().SetParent(parentOverlay->Owner(), Keep::World);
        readyToCollectGift = true;
        RefreshDoubleButton();
        const Ref<Image> overlay = parentOverlay.Get();
        Tween::Value(overlay->Owner(), Color(0, 0, 0, 0), Color(0, 0, 0, OVERLAY_ALPHA), OVERLAY_FADE,
                     [overlay](Color color) { overlay->color = color; });
    });
}

void DailyLoginRewardsPopUp::CollectReward() {
    if (readyToClose) {
        Close();
        return;
    }
    // The button appears on a timer of its own and may be pressed before the tile is lifted or
    // while a streak offer is open; such a press does nothing.
    if (!readyToCollectGift)
        return;
    UnlockManager::Instance()->isDoubleReward = false;
    // Shuts the double button for the pause, before isRewarding is set; a video started then would
    // find the day already paid. A second plain press only schedules another GetReward, which
    // BeginReward turns away.
    collectAsked = true;
    RefreshDoubleButton();
    CallAfter(COLLECT_DELAY, [this] { GetReward(); });
}

void DailyLoginRewardsPopUp::CollectReward_x2() {
    if (readyToClose) {
        Close();
        return;
    }
    if (!readyToCollectGift)
        return;
    UnlockManager::Instance()->isDoubleReward = true;
    HoldDouble();
    CallAfter(COLLECT_DELAY, [this] { GetReward_x2(); });
}

void DailyLoginRewardsPopUp::HoldDouble() {
    // The video has been watched: a game closed during the pause before the flight must still pay it.
    if (isPopupClosing || isRewarding || !GiftUI::HasInstance())
        return;
    // The list holds the day's gifts twice, the first grant in front, and BeginReward relies on
    // that order to split it in the middle. When this method returns early the list stays empty
    // and BeginReward builds the grants itself.
    heldDouble = CurrentGifts().Gifts;
    for (const GiftReward& gift : CurrentGifts().Gifts)
        heldDouble.emplace_back(gift.type, gift.quantity, gift.reason);
    GiftUI::Instance()->AddGiftToPending(heldDouble);
    ResetGiftTimerForNextDay();
}

bool DailyLoginRewardsPopUp::CanDouble() const {
    return readyToCollectGift && !isRewarding && !collectAsked;
}

void DailyLoginRewardsPopUp::GetReward() {
    BeginReward(1);
}

void DailyLoginRewardsPopUp::GetReward_x2() {
    BeginReward(2);
}

void DailyLoginRewardsPopUp::BeginReward(int bursts) {
    // A watched video's grants may already be stored, with the next day.
    std::vector<GiftReward> gifts = std::exchange(heldDouble, {});
    const bool stored = !gifts.empty();
    // HoldDouble has already set isPopupClosing for its own grants, so that flag may only stop a
    // call that brings no stored gifts.
    if (isRewarding || (!stored && isPopupClosing)) {
        UnlockManager::Instance()->isDoubleReward = false;
        return;
    }
    isRewarding = true;
    RefreshDoubleButton();
    const auto tile = CurrentTile();
    const Vec3 from = tile ? tile->Owner().Position() : Owner().Position();
    // The flight may land after the popup or the tile is gone, so both are held as references and
    // tested on arrival.
    const Ref<DailyLoginRewardsPopUp> self = this;
    const Action arrived = [self, tile] {
        if (tile)
            tile->ShowRewardCollectedUI();
        if (self && self->parentOverlay)
            self->parentOverlay->SetEnabled(false);
    };
    if (!stored) {
        gifts = CurrentGifts().Gifts;
        // The second grant is a gift of its own, so that a flight cut short is paid back as often as it was given.
        if (bursts == 2)
            for (const GiftReward& gift : CurrentGifts().Gifts)
                gifts.emplace_back(gift.type, gift.quantity, gift.reason);
    }
    const auto giftPath = GiftManager::Instance();
    if (bursts == 2) {
        // Two gifts doubled make four: the first two fly in one burst and the last two in the
        // other. Only the second burst carries the arrival action, so the tile is marked once.
        const auto half = gifts.begin() + static_cast<std::ptrdiff_t>(gifts.size() / 2);
        giftPath->GiveGiftsInBurst({gifts.begin(), half}, from, {});
        giftPath->GiveGiftsInBurst({half, gifts.end()}, from, arrived);
        // The flying counts are set by now; later flights show their own.
        UnlockManager::Instance()->isDoubleReward = false;
    } else {
        giftPath->GiveGiftsInBurst(gifts, from, arrived);
    }
    if (!stored)
        ResetGiftTimerForNextDay();
    // Sent after the streak has grown, so that it names the next day.
    QelGoogleAnalytics::Instance()->SendEventHit("DailyLoginReward", "RewardClaimed",
                                                 "Day " + std::to_string(currentDayofStreak), -1);
}

void DailyLoginRewardsPopUp::ResetGiftTimerForNextDay() {
    if (isPopupClosing)
        return;
    // Lets the streak grow once for each popup, even when both HoldDouble and BeginReward get
    // here.
    isPopupClosing = true;
    const DateTime now = UtcNow();
    nextRewardAvailableTime = DailyLoginSchedule::NextReadyTime(now);
    QelPlayerPrefs::SetDate(DailyLoginManager::PP_KEY_REWARD_READY_TIME, nextRewardAvailableTime);
    Prefs::SetInt(DailyLoginManager::PP_KEY_REWARD_COLLECT_DATE, QelExtensions::GetNumDays(now));
    // Only the streak moves on. currentDayOfWeak stays on the day being paid, because BeginReward
    // still looks up that tile after HoldDouble has come through here. A streak of 7 is stored as
    // 8, which WeekOf reads as day 1 of the next variant.
    ++currentDayofStreak;
    Prefs::SetInt(DailyLoginManager::PP_KEY_CURRENT_DAY_OF_STREAK, currentDayofStreak);
    CallAfter(CLOSE_BUTTON_DELAY, [this] { EnableCloseBtn(); });
}

void DailyLoginRewardsPopUp::EnableCloseBtn() {
    readyToClose = true;
    closeBtn->SetActive(true);
}

void DailyLoginRewardsPopUp::Close() {
    const Ref<DailyLoginRewardsPopUp> self = this;
    // The object is destroyed only once the closing tween ends, and the popup may have gone by
    // another way before then, hence the test.
    tweener->Close([self] {
        if (!self)
            return;
        self->isPopupClosing = false;
        Destroy(self->Owner());
    });
}

void DailyLoginRewardsPopUp::RefreshDoubleButton() {
    if (doubleButton)
        doubleButton->SetInteractable(CanDouble());
}

Ref<DailyRewardInfo> DailyLoginRewardsPopUp::CurrentTile() const {
    // Day 7 is index 6. The tiles are set up in the scene and may be fewer than the days, so a
    // missing one gives null and callers must test for it.
    const int index = currentDayOfWeak - 1;
    if (index < 0 || index >= static_cast<int>(dailyRewards.size()))
        return nullptr;
    return dailyRewards[index];
}

const DailyLoginRewards::DailyLoginGifts& DailyLoginRewardsPopUp::CurrentGifts() const {
    // Valid only after Show has filled the week; before that the list is empty and at() throws.
    return DailyLoginGifts.at(currentDayOfWeak - 1);
}

} // namespace zorbel
