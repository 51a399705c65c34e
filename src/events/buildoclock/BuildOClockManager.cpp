/*
 * Keeps the one stored run of the event and decides what the map shows for it. Pins raise a tier,
 * the tier selects the gifts, and RewardTaken remembers which tiers are settled. ShowingAnyPopup
 * is the entry from the map: it leads to an introduction, a waiting reward, a new run or the
 * closing of an expired one. FinishEvent marks the run as over and sets the earliest start of the
 * next, which CanStartEvent later compares with the clock.
 */
#include "events/buildoclock/BuildOClockManager.h"

#include "events/TimedRun.h"
#include "events/buildoclock/BuildOClockEventOverlay.h"
#include "events/buildoclock/BuildOClockUIManager.h"
#include "events/schedule/EventScheduler.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelObscuredPrefs.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/TestLevels.h"
#include "shell/map/popups/ItemEffectManager.h"
#include "shell/map/popups/ShowAdPopup.h"

#include <algorithm>
#include <ranges>

namespace zorbel {

COMPONENT(BuildOClockManager);

namespace {

using enum GiftType;

// Must match the entries of TIER_PINS and the keys in SetupRewards; a tier without gifts would be
// offered with an empty list.
constexpr int TIERS = 6;
/// The next run may start this long after the last ended: three days, or half an hour for a tester.
constexpr int NEXT_RUN_MINUTES = 4320, TESTER_MINUTES = 30;
// The same three days as NEXT_RUN_MINUTES: 4,320 minutes times 60.
constexpr int COMEBACK_NOTICE_SECONDS = 259'200;

DateTime Now() {
    return UnbiasedTime::UtcNow();
}

} // namespace

// EndTime is computed from StartTime, which works because StartTime is declared first and members
// are initialised in declaration order.
BuildOClockEvent::BuildOClockEvent(int durationMinutes, int targetPins, bool building)
    : StartTime(Now()), EndTime(StartTime.AddMinutes(durationMinutes)), TargetGoldPins(targetPins),
      Theme(building ? BuildOClockThemeType::Building : BuildOClockThemeType::Map) {
    // Each tier needs its entry from the start: IsRewardAvailable offers only tiers it finds here,
    // and IsAllRewardTaken would be true for an empty map.
    for (int tier = 1; tier <= TIERS; ++tier)
        RewardTaken[tier] = false;
}

bool BuildOClockEvent::IsLive() const {
    return TimedRun::IsLive(StartTime, EndTime);
}

void BuildOClockEvent::FinishEvent() {
    EndTime = Now();
}

TimeSpan BuildOClockEvent::TotalTimePassed() const {
    return Now() - StartTime;
}

// The tiers are joined at the end as 1:true;2:false and so on; the theme is left out.
std::string BuildOClockEvent::ToString() const {
    std::string taken;
    for (const auto& [tier, claimed] : RewardTaken)
        taken += fmt::format("{}{}:{}", taken.empty() ? "" : ";", tier, claimed);
    return fmt::format("{},{},{},{},{},{},{}", StartTime.ToString(), EndTime.ToString(), IsIntroShown,
                       IsEventEndNotified, TotalGoldPinsCollected, TargetGoldPins, taken);
}

void BuildOClockManager::Init() {
    QelSingleton::Init();
    // SetupRewards returns at once when the table is filled, so it is emptied first to be built
    // anew.
    Rewards.clear();
    SetupRewards();
    EventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<BuildOClockEvent>>(PP_DATA_KEY);
}

void BuildOClockManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_DATA_KEY, EventData);
}

void BuildOClockManager::SetupRewards() {
    if (!Rewards.empty())
        return;
    const auto gift = [](GiftType type, int count) { return GiftReward(type, count, ReasonLabel::BuildOClock); };
    Rewards = {{1, {gift(INFINITE_LIFE, 120)}},
               {2, {gift(GEMS, 10)}},
               {3, {gift(BOMB, 2)}},
               {4, {gift(COLORFUL, 2)}},
               {5, {gift(FIREBALL, 2)}},
               {6, {gift(GEMS, 20), gift(FIREBALL, 1), gift(COLORFUL, 1), gift(BOMB, 1)}}};
}

bool BuildOClockManager::IsEventUnlocked() const {
    return UnlockManager::MaxLevelUnlocked() >=
           (EventScheduler::IsActive() ? EventScheduler::RARE_EVENT_UNLOCK_LEVEL : UnlockLevel);
}

bool BuildOClockManager::CanShowIntro() const {
    return IsEventUnlocked() && EventScheduler::CanScheduleThisEvent(EventScheduler::GameEvents::BuildORama) &&
           (!EventData || !EventData->IsIntroShown);
}

// Counts the thresholds reached: 12 pins pass 2, 6 and 10, which gives tier 3. Without a run the
// answer is 0.
int BuildOClockManager::GetLevelGapCategory() const {
    const int pins = EventData ? EventData->TotalGoldPinsCollected : 0;
    int tier = 0;
    for (const int needed : TIER_PINS)
        if (pins >= needed)
            ++tier;
    return tier;
}

// Looks at the current tier alone. With 7 pins that is tier 2; once it is claimed, nothing waits
// until the tenth pin. Above the target the answer is false, and ShowingAnyPopup handles that case
// in a branch of its own.
bool BuildOClockManager::IsRewardAvailable() const {
    if (!IsEventLive() || EventData->TotalGoldPinsCollected > EventData->TargetGoldPins)
        return false;
    const int tier = GetLevelGapCategory();
    const auto taken = EventData->RewardTaken.find(tier);
    return tier != 0 && taken != EventData->RewardTaken.end() && !taken->second;
}

// Zero or less means that the wait is over. The fallback of tick 0 lies far in the past, so it
// never holds a run back. The call also refreshes nextBuildOClockTime, which is why it is not
// const.
TimeSpan BuildOClockManager::CheckTimePendingForUpcomingEvent() {
    nextBuildOClockTime = QelObscuredPrefs::GetDate(PP_NEXT_START_DATE, DateTime(0));
    return nextBuildOClockTime - Now();
}

bool BuildOClockManager::CanStartEvent() {
    return !IsEventLive() && CheckTimePendingForUpcomingEvent() <= TimeSpan::Zero();
}

// Tier 0 has no entry in the table, so too few pins give an empty list.
std::vector<GiftReward> BuildOClockManager::GetRewardInfo() const {
    const auto found = Rewards.find(GetLevelGapCategory());
    return found == Rewards.end() ? std::vector<GiftReward>{} : found->second;
}

bool BuildOClockManager::IsAllRewardTaken() const {
    return EventData && std::ranges::all_of(EventData->RewardTaken | std::views::values, std::identity{});
}

int BuildOClockManager::GetCollectedRewardsCount() const {
    return EventData ? static_cast<int>(std::ranges::count(EventData->RewardTaken | std::views::values, true)) : 0;
}

// Each pin is worth 775 / 25 = 31 units, so 10 pins give 310 and 25 fill the bar. More pins than
// the target stay at 775.
float BuildOClockManager::GetProgressValue() const {
    if (!IsEventUnlocked() || !IsEventLive())
        return 0;
    if (EventData->TotalGoldPinsCollected > EventData->TargetGoldPins)
        return MAX_PROGRESS_VALUE;
    return MAX_PROGRESS_VALUE / MAX_GOLD_PINS_TO_GET * static_cast<float>(EventData->TotalGoldPinsCollected);
}

int BuildOClockManager::GetTotalLevelPlayedInSession() const {
    if (!IsEventLive())
        return 0;
    if (EventData->TotalGoldPinsCollected > MAX_GOLD_PINS_TO_GET) {
        Log::Info("Returning max progress");
        return TIERS;
    }
    return GetLevelGapCategory();
}

// Not cut off at zero: after EndTime the result is negative, and a caller that shows it has to
// test for that.
TimeSpan BuildOClockManager::GetRemainingTime() const {
    return EventData ? EventData->EndTime - Now() : TimeSpan::Zero();
}

int BuildOClockManager::GetEventDuration() {
    return TestLevels::IsTesterModeOnForBuildOClock() ? TESTER_MINUTES : EVENT_TIME_IN_MINUTES;
}

// The order of the branches is the priority: a run whose introduction is still due comes first,
// then a reward of the current tier, then pins above the target, and last the next run. A true
// answer means that a window was opened.
bool BuildOClockManager::ShowingAnyPopup() {
    if (CanShowIntro()) {
        Log::Info("Can show intro");
        return CheckValidPopBuildOClock();
    }
    if (IsRewardAvailable()) {
        if (BuildOClockUIManager::HasInstance())
            BuildOClockUIManager::Instance()->ShowBuildOClockProgress();
        return BuildOClockUIManager::HasInstance();
    }
    if (IsEventUnlocked() && IsEventLive() && EventData->TotalGoldPinsCollected > EventData->TargetGoldPins) {
        if (IsAllRewardTaken() || !BuildOClockUIManager::HasInstance())
            return false;
        BuildOClockUIManager::Instance()->ShowBuildOClockRewards();
        return true;
    }
    if (!CanStartEvent())
        return false;
    // The next run: only a window that opened holds the rest of the map's sequence back.
    if (EventData && EventData->IsEventEndNotified)
        return CheckValidPopBuildOClock();
    // An expired run that was not yet closed is only closed here. That sets a new waiting time, so
    // the next run starts on a later call. Without any run FinishEvent does nothing.
    FinishEvent();
    return false;
}

bool BuildOClockManager::CheckValidPopBuildOClock() {
    if (!IsEventUnlocked() || !EventScheduler::CanScheduleThisEvent(EventScheduler::GameEvents::BuildORama))
        return false;
    // A run that is still open is kept, so this method can be called again to show its
    // introduction or reward; only a missing or finished one is replaced.
    if (!EventData || EventData->IsEventEndNotified) {
        bool building = QelRandom::getRandomBool();
        if (TestLevels::TestBuildORama)
            building = !TestLevels::TestNewBuildORama;
        EventData = BuildOClockEvent(GetEventDuration(), MAX_GOLD_PINS_TO_GET, building);
        // The scheduler is given hours: 1440 minutes become 24, and the cast to float keeps a
        // tester's 30 minutes at 0.5 instead of 0.
        if (EventScheduler::IsActive())
            EventScheduler::ScheduleEvent(EventScheduler::GameEvents::BuildORama,
                                          static_cast<float>(GetEventDuration()) / 60);
    }
    if (!BuildOClockUIManager::HasInstance() && ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CreateBuildOClockUI();
    bool opened = false;
    if (BuildOClockUIManager::HasInstance()) {
        const auto windows = BuildOClockUIManager::Instance();
        if (!EventData->IsIntroShown) {
            // The comeback notice calls the player to a run that has now begun, so it is
            // withdrawn.
            CancelNotification();
            windows->ShowBuildOClockProgress();
            EventData->IsIntroShown = true;
            if (ShowAdPopup::HasInstance() && ShowAdPopup::Instance()->buildOClockEventOverlay)
                if (const auto button =
                        ShowAdPopup::Instance()->buildOClockEventOverlay->GetComponent<BuildOClockEventOverlay>())
                    button->ShowBanner();
            opened = true;
        } else if (IsRewardAvailable()) {
            windows->ShowBuildOClockRewards();
            opened = true;
        }
    }
    // Stored even if no window opened: a run created without its UI keeps its times, and
    // CanShowIntro brings the introduction up later.
    Save();
    return opened;
}

// The count is not capped at the target, so readers of it must allow for more than 25 pins.
void BuildOClockManager::IncrementTotalGoldPins() {
    if (!IsEventLive())
        return;
    ++EventData->TotalGoldPinsCollected;
    ItemEffectManager::showBuildOClockPin = true;
    Save();
}

void BuildOClockManager::MarkRewardTaken() {
    if (!EventData) {
        QelLog::Warn("EventData null.This should not be the case");
        return;
    }
    // The tier follows from the pins at this moment, so gifts for it have to be read before
    // another pin is added.
    const int tier = GetLevelGapCategory();
    if (EventData->TotalGoldPinsCollected <= EventData->TargetGoldPins || IsEventLive()) {
        if (!EventData->RewardTaken.contains(tier))
            QelLog::Warn("Key {}not present", tier);
        // Lower tiers are settled along with the current one. With tier 1 claimed and 11 pins,
        // tiers 2 and 3 are marked together, while GetRewardInfo lists the gifts of tier 3 only.
        // For tier 0 the loop does not run.
        for (int below = 1; below <= tier; ++below)
            if (const auto found = EventData->RewardTaken.find(below); found != EventData->RewardTaken.end())
                found->second = true;
        Save();
    }
    // Claiming tier 6 marks all six, which ends the run before its time.
    if (IsAllRewardTaken()) {
        Log::Info("All rewards taken. finishing the event here");
        FinishEvent();
        Save();
    }
}

void BuildOClockManager::FinishEvent() {
    if (!EventData)
        return;
    EventData->IsEventEndNotified = true;
    EventData->FinishEvent();
    // The wait counts from the moment the end is noticed, not from the planned end: a run that
    // expired at 10:00 and is closed at 18:00 frees the next one three days after 18:00.
    nextBuildOClockTime =
        Now().AddMinutes(TestLevels::IsTesterModeOnForBuildOClock() ? TESTER_MINUTES : NEXT_RUN_MINUTES);
    // Has to precede the scheduling, which overwrites notificationId; the earlier notice could not
    // be cancelled afterwards.
    CancelNotification();
    if (LocalNotifications::HasInstance())
        notificationId = LocalNotifications::Instance()->ScheduleBuildORama(COMEBACK_NOTICE_SECONDS);
    Prefs::SetLong(PP_NEXT_START_DATE, nextBuildOClockTime.Ticks());
}

void BuildOClockManager::CancelNotification() {
    if (notificationId && LocalNotifications::HasInstance())
        LocalNotifications::Instance()->CancelLocalNotification(*notificationId);
}

} // namespace zorbel
