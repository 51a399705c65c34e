/*
 * Owns the stored wager run: decides when one may start, takes the stake, hands out the levels and
 * settles each result. A run goes from CanStartEvent to ShowEventStartPopUp; then Enter pays for a
 * series and PlayLevel begins a level that ends in MarkLevelComplete or MarkLevelLost. EventData
 * and a separate completion flag are both kept in preferences, and together they let Init settle a
 * level that was cut short. Each schedule method first cancels the notification it had planned
 * before.
 */
#include "story/wager/WagerEventManager.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/TestLevels.h"
#include "shell/QelLoading.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "story/wager/WagerEventPopup.h"
#include "story/wager/WagerRules.h"

namespace zorbel {

COMPONENT(WagerEventManager);

const std::vector<int> WagerEventManager::levelSet{32,  38,  98,  118, 136, 152, 163, 170, 172, 188,
                                                   595, 625, 653, 665, 667, 686, 705, 773, 795, 810};

namespace {

constexpr int EARNING_LEVELS = 20;
constexpr double ALMOST_OVER_HOURS = 6;
constexpr double NOTIFY_THRESHOLD_SECONDS = 60;

} // namespace

WagerEventData::WagerEventData(DateTime now, int maxLevel, int multiplier, int entryCost)
    : CurrentLevel(1), MaxLevel(maxLevel), Multiplier(multiplier), EntryCost(entryCost) {
    // A tester's run is laid out as on a Saturday, whatever the day: today and tomorrow.
    const auto window = WagerRules::RunWindow(TestLevels::TestWager() ? now.Date() : now);
    StartTime = TestLevels::TestWager() ? now.Date() : window.start;
    EndTime = TestLevels::TestWager() ? StartTime.AddDays(1) + TimeSpan(23, 59, 59) : window.end;
    // Counted from the run's start, not its creation: a run made on Sunday the 7th starts on
    // Saturday the 6th, so the next is allowed from midnight on the 20th.
    NextEventTime = StartTime.AddDays(WagerRules::DAYS_BETWEEN_RUNS);
}

bool WagerEventData::IsLive() const {
    const DateTime now = WagerEventManager::Now();
    return now > StartTime && now < EndTime;
}

DateTime WagerEventManager::Now() {
    return TestLevels::TestWager() ? Clock::Now() : UnbiasedTime::UtcNow();
}

// A missing flag reads as completed, so a first launch is not taken for a level cut short.
bool WagerEventManager::IsCompletedProperly() {
    return Prefs::GetBool(PP_LEVEL_COMPLETED_KEY, true);
}

void WagerEventManager::SetCompletedProperly(bool completed) {
    Prefs::SetBool(PP_LEVEL_COMPLETED_KEY, completed);
}

void WagerEventManager::Init() {
    EventData = QelJsonConvert::DeserializePlayerPrefs<std::optional<WagerEventData>>(PP_EVENT_DATA_KEY);
    if (EventData && EventData->MaxLevel == 0)
        EventData.reset();
    if (!IsCompletedProperly()) {
        // The game stopped during a wager level: that attempt is lost. Without a run to settle only the flag goes.
        if (EventData) {
            IsWagerLevel = true;
            MarkLevelLost();
        } else {
            SetCompletedProperly(true);
        }
    }
}

void WagerEventManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_EVENT_DATA_KEY, EventData);
}

// More than a query: on a weekday or during a live run it also plans the start notification. The
// tester's shortcut skips the calendar, but not the feature switch, the unlock level or the piggy
// bank.
bool WagerEventManager::CanStartEvent() {
    if (!QelFireConfig::ENABLE_WAGER_EVENT() || UnlockManager::MaxLevelUnlocked() < UNLOCK_LEVEL ||
        !GoldPiggyBankManager::IsUnlocked())
        return false;
    if (TestLevels::TestWager() && (!EventData || EventData->EndPopupShown))
        return true;
    const DateTime now = Now();
    const DayOfWeek day = now.DayOfWeek();
    if ((day != DayOfWeek::Saturday && day != DayOfWeek::Sunday) || IsEventLive()) {
        ScheduleNotification();
        return false;
    }
    return WagerRules::MayStart(now, EventData ? std::optional(EventData->NextEventTime) : std::nullopt);
}

void WagerEventManager::ShowEventStartPopUp() {
    // One index picks both the levels and the multiplier, so the two arrays must stay in step. The
    // stake is stored with them, so later earnings do not change a running offer.
    const int offer = Random::Range(0, 2);
    EventData = WagerEventData(Now(), MAXLEVELS[offer], MULTIPLIERS[offer], EntryCost());
    Save();
    ScheduleAlmostOverNotification();
    ScheduleEndNotification();
    ShowEventPopUp();
}

void WagerEventManager::ShowEventPopUp() {
    if (!ShowAdPopup::HasInstance())
        return;
    const auto popup =
        QelExtensions::OpenUnder(PopUpAssetLoader::GetWagerPopup(), ShowAdPopup::Instance()->CrownrushInfoParent);
    if (const auto view = popup ? popup->GetComponent<WagerEventPopup>() : nullptr)
        view->Show();
}

void WagerEventManager::ShowEventInfoPopUp(std::function<void()> onClose) {
    if (!ShowAdPopup::HasInstance())
        return;
    const auto popup =
        QelExtensions::OpenUnder(PopUpAssetLoader::GetWagerInfoPopup(), ShowAdPopup::Instance()->CrownrushInfoParent);
    if (const auto view = popup ? popup->GetComponent<WagerInfoPopup>() : nullptr)
        view->Show(std::move(onClose));
}

// Adds up the earnings of the highest unlocked level and up to 19 below it, so level 45 counts 45
// down to 26. A sum of 300 gives a stake of 150; a sum of 20 is raised to 15.
int WagerEventManager::EntryCost() const {
    const int highest = UnlockManager::MaxLevelUnlocked();
    int earned = 0;
    for (int level = highest; level >= 1 && level > highest - EARNING_LEVELS; --level)
        earned += ItemManager::Instance()->GetEarningByLevel(level);
    return WagerRules::Stake(earned);
}

// A stored order is used again as long as it holds levels; an empty one is replaced by a new
// shuffle.
void WagerEventManager::SetWagerLevels() {
    if (Prefs::HasKey(PP_LEVEL_SET_KEY)) {
        WagerLevels = QelJsonConvert::DeserializePlayerPrefs<std::vector<int>>(PP_LEVEL_SET_KEY);
        if (!WagerLevels.empty())
            return;
    }
    WagerLevels = levelSet;
    QelExtensions::Shuffle(WagerLevels);
    QelJsonConvert::SerializePlayerPrefs(PP_LEVEL_SET_KEY, WagerLevels);
}

// Lost attempts shift the start along the shuffled order: the first series begins at 0 + 1 - 1 = 0
// and its second level is at 1, while after one loss the new series begins at 1 + 1 - 1 = 1.
int WagerEventManager::GetCurrentLevel() {
    if (WagerLevels.empty())
        SetWagerLevels();
    const int index = EventData ? EventData->Attempts + EventData->CurrentLevel - 1 : 0;
    return WagerLevels[std::clamp(index, 0, static_cast<int>(WagerLevels.size()) - 1)];
}

bool WagerEventManager::Enter() {
    // The coins are spent in the last test, so an absent or already entered run costs nothing.
    if (!EventData || EventData->Entered ||
        !ItemManager::Instance()->TrySpendGems(EventData->EntryCost, ReasonLabel::WagerEvent))
        return false;
    EventData->Entered = true;
    SetWagerLevels();
    // Stored with the coins it cost, so that a stop now keeps the stake paid.
    Save();
    return true;
}

bool WagerEventManager::PlayLevel() {
    if (!EventData || !EventData->Entered || EventData->Attempts >= MAXATTEMPTS || EventData->IsWon())
        return false;
    IsWagerLevel = true;
    // Must be read before the attempt is counted, since the count is part of the index; read later
    // it would name the following level.
    const int level = GetCurrentLevel();
    ++EventData->Attempts;
    // The attempt is stored before the level counts as begun, so that a stop during it is settled on this record.
    Save();
    SetCompletedProperly(false);
    GlobalData::Level = level;
    if (QelLoading::HasInstance())
        QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::GAME);
    return true;
}

// Takes back the attempt that PlayLevel counted, so that only lost levels stay counted. Entered
// stays set and the series goes on without a new stake; after three wins of three CurrentLevel is
// 4 and the run is won.
void WagerEventManager::MarkLevelComplete() {
    if (EventData) {
        --EventData->Attempts;
        ++EventData->CurrentLevel;
        Save();
    }
    SetCompletedProperly(true);
}

// PlayLevel has already counted the attempt, so it is not added here. Doing this twice gives the
// same record, so a stop between the save and the flag is settled alike by Init.
void WagerEventManager::MarkLevelLost() {
    if (EventData) {
        EventData->CurrentLevel = 1;
        EventData->Entered = false;
        EventData->PiggyCoinAvailable = true;
        Save();
    }
    SetCompletedProperly(true);
}

void WagerEventManager::ScheduleNotification() {
    CancelNotification(startNotificationId);
    const DateTime now = Now();
    const int weekday = static_cast<int>(now.DayOfWeek());
    // One second past midnight of this week's Saturday, with Sunday as day 0: three days on from a
    // Wednesday, six from a Sunday. On a Saturday nothing is planned, as that moment has passed or
    // is too near.
    const DateTime saturday = now.Date().AddDays(6 - weekday) + TimeSpan(0, 0, 1);
    const TimeSpan left = saturday - now;
    if (left.TotalSeconds() > NOTIFY_THRESHOLD_SECONDS)
        startNotificationId = LocalNotifications::Instance()->ScheduleWager(
            left.WholeSeconds(), TextStrings::Get(TextId::ID_WAGER_NOTIF_BEGUN));
}

void WagerEventManager::ScheduleAlmostOverNotification() {
    CancelNotification(almostOverNotificationId);
    if (!EventData)
        return;
    // Falls at 17:59:59 on the run's Sunday; a run begun after that gets no such notification.
    const TimeSpan left = EventData->EndTime.AddHours(-ALMOST_OVER_HOURS) - Now();
    if (left.TotalSeconds() > NOTIFY_THRESHOLD_SECONDS)
        almostOverNotificationId = LocalNotifications::Instance()->ScheduleWager(
            left.WholeSeconds(), TextStrings::Get(TextId::ID_WAGER_NOTIF_ALMOSTOVER));
}

void WagerEventManager::ScheduleEndNotification() {
    CancelNotification(endNotificationId);
    if (!EventData)
        return;
    const TimeSpan left = EventData->EndTime - Now();
    if (left > TimeSpan::Zero())
        endNotificationId = LocalNotifications::Instance()->ScheduleWager(
            left.WholeSeconds(), TextStrings::Get(TextId::ID_WAGER_NOTIF_ENDED));
}

void WagerEventManager::CancelNotification(std::optional<int> id) {
    if (id && LocalNotifications::HasInstance())
        LocalNotifications::Instance()->CancelLocalNotification(*id);
}

} // namespace zorbel
