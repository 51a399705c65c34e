/*
 * Turns messages into scheduled device notifications with ids that stay the same for the same key,
 * and runs the queue of steps that posts the game's own reminders. Init loads the ids, looks at
 * which notification opened the app and, when enough time has passed, cancels everything and
 * queues the steps again. RunSteps works through that queue over time, while a pause empties it at
 * once through FinishSteps. Schedule is where a message gets its id, is copied to the tracker and
 * is handed to the manager. The id map, the step queue and the time the app came to the front are
 * shared by these paths.
 */
#include "services/notifications/LocalNotifications.h"
#include "gamedata/GameDataHooks.h"
#include "services/notifications/NotificationChance.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/AndroidNotificationBridge.h"
#include "services/notifications/LocalNotificationTracker.h"
#include "services/notifications/QelLocalNotificationManager.h"
#include "store/billing/BillingManager.h"
#include "store/sales/SaleManager.h"

namespace zorbel {

COMPONENT(LocalNotifications);

namespace {
// The lambda looks the instance up at each call and answers null while there is none, so whoever
// asks through the hook has to allow for null.
const GameHooks::Fill remindersFill{GameDataHooks::reminders, []() -> InventoryReminders* {
                                        return LocalNotifications::HasInstance() ? LocalNotifications::Instance().Get()
                                                                                 : nullptr;
                                    }};
} // namespace

namespace {

constexpr std::int64_t TEST_SECONDS = 10;
constexpr double FIRST_WAIT_SECONDS = 10;
constexpr double MINUTES_IN_FRONT = 1;

} // namespace

bool LocalNotifications::IsNotificationOn() {
    // Until the user setting exists, notifications count as off.
    return QelSetting::HasUserSetting() && QelSetting::Instance()->userSetting.notificationOn;
}

void LocalNotifications::Init() {
    QelSingleton::Init();
    // What the routine schedules it schedules again at the next start, so a kill may lose the ids it handed out.
    for (const char* key : {PP_KEY_NOTIFICATION_ID_MAP, PP_KEY_NEXT_ID})
        Prefs::LetWait(key);
    firstTimeLaunchTime = UnbiasedTime::UtcNow();
    UpdateNotificationString();
    // Comes before StartScheduling, so the notification that opened the app is looked up before
    // all of them are cancelled.
    CheckOpenNotificationId();
    // Loaded once only: Init runs again within a session, and a second read would replace ids
    // handed out since the last Save.
    if (!notificationIdMap)
        notificationIdMap =
            QelJsonConvert::DeserializePlayerPrefs<std::map<std::string, int>>(PP_KEY_NOTIFICATION_ID_MAP);
    // An Init 10 minutes after the last start leaves the queue alone; one after 16 minutes starts
    // it again.
    if ((UnbiasedTime::UtcNow() - lastInitTime).TotalMinutes() > MINUTES_BETWEEN_ROUTINES) {
        lastInitTime = UnbiasedTime::UtcNow();
        StartScheduling();
    }
    TextStrings::LanguageChanged.AddOnce(this, &LocalNotifications::UpdateNotificationString);
}

void LocalNotifications::ForceInit() {
    StopSteps();
    // The earliest date makes the elapsed time exceed the limit in Init, so the routine starts
    // whatever the time of its last run.
    lastInitTime = DateTime::MinValue();
    Init();
}

void LocalNotifications::Save() {
    QelSingleton::Save();
    if (notificationIdMap)
        QelJsonConvert::SerializePlayerPrefs(PP_KEY_NOTIFICATION_ID_MAP, *notificationIdMap);
}

void LocalNotifications::RefreshPause() {
    QelSingleton::RefreshPause();
    // Only a new session runs Init again. The check below still runs in a continued one, since a
    // tap on a notification can also bring back a game that was merely paused.
    if (LocalAnalytics::HasInstance() && !LocalAnalytics::Instance()->IsContinuedSession)
        Init();
    CheckOpenNotificationId();
}

// The queue is finished before the immediate notifications are scheduled, because its first step
// cancels those; left for later, that step would take away what this pause has just posted.
void LocalNotifications::OnPause(bool paused) {
    // What the routines meant to post would otherwise wait for the next session, which may never come.
    if (paused && IsMe())
        FinishSteps();
    QelSingleton::OnPause(paused);
    // While a purchase is being processed, neither the clock nor the immediate notifications are
    // touched.
    if (!IsMe() || (BillingManager::HasInstance() && BillingManager::Instance()->IsProcessing()))
        return;
    // The order matters: the minute check restarts the clock when it succeeds, so it may be asked
    // only on a pause. A pause after 40 seconds falls through to the lines below, as a resume
    // does, and posts no immediate notifications.
    if (paused && isMinimumOneMinutePassed()) {
        ScheduleImmediateNotifications();
        return;
    }
    firstTimeLaunchTime = UnbiasedTime::UtcNow();
    CancelImmideateNotifications();
}

// Has a side effect: a true answer restarts the clock, so a second call right after it answers
// false.
bool LocalNotifications::isMinimumOneMinutePassed() {
    if ((UnbiasedTime::UtcNow() - firstTimeLaunchTime).TotalMinutes() < MINUTES_IN_FRONT)
        return false;
    firstTimeLaunchTime = UnbiasedTime::UtcNow();
    return true;
}

int LocalNotifications::Schedule(LocalNotificationMessage message, int notifId) {
    // The player's choice holds whoever asks.
    if (!IsNotificationOn())
        return 0;
    // A failure becomes the answer 0. The map may already hold the id by then, in which case
    // another try with the same key gets the same id.
    try {
        // Set before the template is built, so that the message and the template's fire time both
        // use the short wait.
        if (isTest)
            message.PendingSeconds = TEST_SECONDS;
        int id = notifId;
        // An id from the caller wins over the known one and is stored under the key below.
        // Otherwise, with a fresh counter, text A gets 1, text B gets 2, and A scheduled again
        // gets 1.
        if (id == 0 && notificationIdMap) {
            const auto known = notificationIdMap->find(message.UniqueId);
            id = known != notificationIdMap->end() ? known->second : GetNextId();
        }
        if (!notificationIdMap)
            notificationIdMap.emplace();
        (*notificationIdMap)[message.UniqueId] = id;
        // GetLocalNotificationTemplate copies the id out of the message, so it has to be in place
        // before that call.
        message.ID = id;
        const QelLocalNotificationTemplate notification = GetLocalNotificationTemplate(message);
        LocalNotificationTracker::Instance()->SaveNotificationForTracking(notification);
        QelLocalNotificationManager::Instance()->ScheduleLocalNotificationAndroid(
            message, notification, message.foregroundAction, message.backgroundAction);
        return message.ID;
    } catch (const std::exception& failure) {
        QelLog::Error("NotificationSchedule Failed \n{}", failure.what());
        return 0;
    }
}

// The counter lives in prefs and starts at 1, which keeps 0 free to mean that nothing was
// scheduled.
int LocalNotifications::GetNextId() {
    const int id = Prefs::GetInt(PP_KEY_NEXT_ID, 1);
    Prefs::SetInt(PP_KEY_NEXT_ID, id + 1);
    return id;
}

// Neither this nor the cancel of all touches the id map, so a text scheduled again later returns
// to its old id.
void LocalNotifications::CancelLocalNotification(int id) {
    QelLocalNotificationManager::Instance()->CancelLocalNotification(id);
    AndroidNotificationBridge::CancelNotification(id);
}

void LocalNotifications::CancelAllLocalNotifications() {
    QelLocalNotificationManager::Instance()->CancelAllLocalNotifications();
    LocalNotificationTracker::Instance()->ClearLocalNotifications();
    AndroidNotificationBridge::CancelAllNotifications();
}

LocalNotificationMessage LocalNotifications::GetTextNotificationMessage(bool playSound, std::int64_t seconds,
                                                                        std::string title, std::string message) {
    LocalNotificationMessage built(playSound, std::move(title), std::move(message), seconds);
    built.SmallIconName = "notify_icon_small";
    built.BigIconName = "gameicon";
    built.NotifyType = NotificationType::Text;
    built.AppNameColor = {255, 0, 0, 255};
    return built;
}

LocalNotificationMessage LocalNotifications::GetPictureNotificationMessage(bool playSound, std::int64_t seconds,
                                                                           std::string title, std::string message,
                                                                           std::string largeBanner) {
    LocalNotificationMessage built(playSound, std::move(title), std::move(message), seconds);
    built.SmallIconName = "notify_icon_small";
    built.BigIconName = "gameicon";
    built.LargeBannerName = std::move(largeBanner);
    built.NotifyType = NotificationType::Picture;
    built.AppNameColor = {255, 255, 255, 255};
    return built;
}

LocalNotificationMessage LocalNotifications::GetFullBgNotificationMessage(bool playSound, std::int64_t seconds,
                                                                          std::string smallBanner,
                                                                          std::string largeBanner) {
    // With both texts empty, the key starts as "||||" for each message built here; SetUniqueId is
    // what gives two of them separate ids.
    LocalNotificationMessage built(playSound, "", "", seconds);
    built.SmallIconName = "notify_icon_small";
    built.BigIconName = "gameicon";
    built.SmallBannerName = std::move(smallBanner);
    built.LargeBannerName = std::move(largeBanner);
    built.NotifyType = NotificationType::FullBg;
    built.AppNameColor = {255, 0, 0, 255};
    return built;
}

bool LocalNotifications::CanShowPicture(float weight) {
    return NotificationChance::Weighted(weight);
}

bool LocalNotifications::CanAddEmoji() {
    return NotificationChance::Weighted(75);
}

// Turns the relative wait into a point in time: 300 pending seconds at 12:00:00 give 12:05:00. The
// values are matched to the template's fields by position, so a change of their order there has to
// be made here too.
QelLocalNotificationTemplate LocalNotifications::GetLocalNotificationTemplate(const LocalNotificationMessage& message) {
    return {message.ID,
            message.Title,
            message.Message,
            TextStrings::HasInstance() ? TextStrings::Instance()->LanguageValue : std::string(),
            Clock::Now().AddSeconds(static_cast<double>(message.PendingSeconds)),
            message.NotifyType == NotificationType::Picture,
            message.inGameAction};
}

// The routines. Their waits run in real time, so that a player at time scale 0 still has them, and a pause does what
// is left at once.

void LocalNotifications::AddSteps(std::vector<Step> more, bool first) {
    // The new steps keep their own order in front: A and B added to a queue of C and D give A, B,
    // C, D. A running step can use this to put its follow-ups before the rest.
    if (first)
        steps.insert(steps.begin(), more.begin(), more.end());
    else
        steps.insert(steps.end(), more.begin(), more.end());
    // One routine at a time serves the queue. During FinishSteps none is started, because its loop
    // also picks up steps added meanwhile.
    if (!stepping && !isFinishing)
        stepping = StartRoutine(RunSteps());
}

Routine LocalNotifications::RunSteps() {
    while (!steps.empty()) {
        // The step stays in the queue while its wait runs, so a pause during the wait still finds
        // it and runs it.
        if (steps.front().waitSeconds > 0)
            co_await RealSeconds(steps.front().waitSeconds);
        else
            co_await NextFrame();
        // The queue may have been emptied during the wait, and front() on an empty deque is
        // undefined.
        if (steps.empty())
            break;
        // Copied and removed before it runs, since the step itself may clear the queue or add to
        // it, which would destroy or displace the function being run.
        const Step step = steps.front();
        steps.pop_front();
        step.run();
    }
}

void LocalNotifications::FinishSteps() {
    // Stopped first, so that the routine does not resume later beside this loop. The steps then
    // run in order with their waits ignored.
    stepping.Stop();
    isFinishing = true;
    while (!steps.empty()) {
        const Step step = steps.front();
        steps.pop_front();
        step.run();
    }
    isFinishing = false;
}

void LocalNotifications::StopSteps() {
    stepping.Stop();
    steps.clear();
}

void LocalNotifications::StartScheduling() {
    CancelAllLocalNotifications();
    // The setting is read when this step runs, not when it is queued. If notifications are off,
    // clearing the queue drops the reminder steps behind it; this step has already left the queue
    // by then.
    AddSteps({{FIRST_WAIT_SECONDS,
               [this] {
                   CancelImmideateNotifications();
                   if (!IsNotificationOn())
                       steps.clear();
               }},
              {0, [this] { ScheduleDeadUserNotifications(); }},
              {0, [this] { ScheduleVeteranRewardNotification(); }},
              {0, [this] { ScheduleRaidNotification(); }},
              {0, [this] { ScheduleMissYouNotifications({HOUR_GAP.begin(), HOUR_GAP.end()}); }},
              {0, [this] { ScheduleSaleNotifications(SaleManager::Instance()->GetFutureSales(SALE_HOUR_GAP)); }}},
             false);
}

int LocalNotifications::ActionScreenId() const {
    switch (LastNotifcationAction) {
    case NotificationClickAction::StorePanel: return 0;
    case NotificationClickAction::RaidPanel: return 1;
    case NotificationClickAction::MapPanel: return 2;
    case NotificationClickAction::NeverLandPanel: return 3;
    case NotificationClickAction::TourneyPanel: return 4;
    // Depends on the order of the enum: an action placed after TourneyPanel without a case gives
    // 2, the same as MapPanel, and one placed before it gives -1.
    default: return LastNotifcationAction > NotificationClickAction::TourneyPanel ? 2 : -1;
    }
}

void LocalNotifications::CheckOpenNotificationId() {
    const int id = AndroidNotificationBridge::GetAppLaunchNotificationId();
    QelLog::Info("CheckOpenNotificationId.Android ID : {}", id);
    // -1 stands for no notification. An id that is not among the stored ones leaves
    // LastNotifcationAction as it was.
    if (id != -1) {
        const NotificationTemplates stored = QelLocalNotificationManager::LoadPendingNotifications(true);
        if (const auto found = stored.find(id); found != stored.end()) {
            LastNotifcationAction = found->second.inGameAction;
            // The gift is given once; a later tap on an old copy opens the game as any other.
            if (id == ImmediateNotificationId() && !ImmediateNotificationRedeemed())
                AppConfig::ImmediateNotifOpen = true;
        }
    }
    // Runs whether or not a notification opened the app, and last, after the stored immediate id
    // has been compared.
    CancelImmideateNotifications();
}

// 0 when nothing is stored, which matches no id from GetNextId, as those start at 1.
int LocalNotifications::ImmediateNotificationId() {
    return Prefs::GetInt(PP_KEY_IMMEDIATE_ID, 0);
}

int LocalNotifications::ImmediateNotificationNumber() {
    return Prefs::GetInt(PP_KEY_IMMEDIATE_NUMBER, 0);
}

bool LocalNotifications::ImmediateNotificationRedeemed() {
    return Prefs::GetBool(PP_KEY_REDEEMED, false);
}

void LocalNotifications::SetImmediateNotificationRedeemed(bool redeemed) {
    Prefs::SetBool(PP_KEY_REDEEMED, redeemed);
}

std::string LocalNotifications::LocalNotificationDetails() {
    return Prefs::GetString(PP_KEY_IMMEDIATE_MESSAGES);
}

} // namespace zorbel
