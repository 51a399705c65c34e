#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/GameDataHooks.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Routine.h"
#include "services/notifications/LocalNotificationMessage.h"
#include "services/notifications/NotificationClickAction.h"
#include "services/notifications/QelLocalNotificationTemplate.h"
#include "store/sales/DailySale.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The one way the game schedules and cancels the reminders that the device shows while the game is closed. A message
/// gets a stable id from its text, so that scheduling the same text again moves it instead of adding another. Besides
/// the features' own kinds, its routine schedules the come-back, veteran, raid and sale reminders at each new session.
class LocalNotifications : public QelSingleton<LocalNotifications>, public InventoryReminders {
public:
    static constexpr const char* PP_KEY_NOTIFICATION_ID_MAP = "PP_KEY_NOTIFICATION_ID_MAP";
    static constexpr const char* PP_KEY_NEXT_ID = "PP_KEY_NEXT_ID";
    static constexpr const char* PP_KEY_IMMEDIATE_ID = "LocalNotifications.ImmideateNotification";
    static constexpr const char* PP_KEY_IMMEDIATE_NUMBER = "LocalNotifications.NotiNumber";
    static constexpr const char* PP_KEY_REDEEMED = "LocalNotifications.Redeemed";
    static constexpr const char* PP_KEY_IMMEDIATE_MESSAGES = "LocalNotifications.ImmidiateLocalNotificationMessages";

    static constexpr std::array HOUR_GAP{25, 48, 360};
    static constexpr std::array SALE_HOUR_GAP{22, 72};
    static constexpr int BOSS_NOTIFICATION_TIME = 172800;
    static constexpr int IMMEDIATE_NOTI_THRESHOLD = 3;
    static constexpr int IMMEDIATE_DELAY_SECONDS = 300;
    /// The routine starts again at most this often, but for a change of the setting.
    static constexpr double MINUTES_BETWEEN_ROUTINES = 15;
    /// The come-back and sale reminders are posted one at a time, this far apart.
    static constexpr double SECONDS_BETWEEN_POSTS = 1;
    static constexpr std::array<const char*, 7> iconNames{"life", "gift", "gift", "life", "penguin", "gift", "life"};

    /// That of the notification which opened the app.
    NotificationClickAction LastNotifcationAction = NotificationClickAction::None;
    /// The tester's switch: everything fires 10 s after it is scheduled.
    static inline bool isTest = false;
    std::vector<std::string> ImmediateNotificationMessages;
    std::optional<std::map<std::string, int>> notificationIdMap;
    DateTime lastInitTime;
    DateTime firstTimeLaunchTime;

    // Scheduling. Each answers the notification's id, 0 when nothing was scheduled.
    int Schedule(LocalNotificationMessage message, int notifId = 0);
    static int GetNextId();
    void CancelLocalNotification(int id) override;
    void CancelAllLocalNotifications();
    /// The notifications setting changed: what the routines still meant to schedule is dropped, and the routine runs
    /// again at once.
    void ForceInit();

    static LocalNotificationMessage GetTextNotificationMessage(bool playSound, std::int64_t seconds, std::string title,
                                                               std::string message);
    static LocalNotificationMessage GetPictureNotificationMessage(bool playSound, std::int64_t seconds,
                                                                  std::string title, std::string message,
                                                                  std::string largeBanner);
    static LocalNotificationMessage GetFullBgNotificationMessage(bool playSound, std::int64_t seconds,
                                                                 std::string smallBanner, std::string largeBanner);
    static bool CanShowPicture(float weight);
    static bool CanAddEmoji();
    static QelLocalNotificationTemplate GetLocalNotificationTemplate(const LocalNotificationMessage& message);
    /// The emoji itself where the device can draw it, else one that every device can.
    static std::string ValidateEmoji(const std::string& emoji);

    // The features' kinds.
    int ScheduleFullLife(int seconds) override;
    int ScheduleSpinWheel(int seconds) override;
    int ScheduleMinionNotification(int level);
    int ScheduleMiniBossNotification(int level);
    int ScheduleBossNotification(int level);
    int ScheduleCatchTheThief(int seconds);
    int ScheduleCatchTheThiefHalfEventFinish(int seconds);
    int ScheduleRaceStart(int seconds);
    int ScheduleRaceHalfWay(int seconds);
    int ScheduleBuildORama(int seconds);
    int ScheduleZidivuvIrir(int seconds);
    int SchedulePiggyBank(int seconds);
    int ScheduleNeverlandTicket(int seconds);
    void ScheduleCoinBonanza(int seconds);
    int ScheduleWager(int seconds, const std::string& message);
    std::optional<int> ScheduleStarDuelStart(int seconds);
    std::optional<int> ScheduleStarDuelBotInLead(int seconds);
    std::optional<int> ScheduleStarDuelGeneral(int seconds);
    int ScheduleTourneyStart(int seconds);
    int ScheduleTourneyEndWarning(int seconds);
    int ScheduleTourneyEnd(int seconds);

    // The scheduler's own kinds.
    void ScheduleDeadUserNotifications();
    /// -1 when the date has passed.
    int ScheduleVeteranRewardNotification();
    void ScheduleRaidNotification();
    void ScheduleNewMissYouNotification(std::int64_t seconds);
    void ScheduleImmediateNotifications();
    void CancelImmideateNotifications();
    bool CanSheduleImmideate() const;
    /// The stored record of the immediate texts, one entry for each, none shown yet.
    void SetupDetails();

    // For the tester.
    void ScheduleBigBannerNotification();
    void ScheduleDeadUserNotificationsForTesting();
    void DummyMissYou();

    /// The map panel that `LastNotifcationAction` asks for, or -1.
    int ActionScreenId() const;
    void CheckOpenNotificationId();
    void OnAppOpenUpByNotificaion(NotificationClickAction action) { LastNotifcationAction = action; }

    static int ImmediateNotificationId();
    static int ImmediateNotificationNumber();
    static bool ImmediateNotificationRedeemed();
    void SetImmediateNotificationRedeemed(bool redeemed);
    static std::string LocalNotificationDetails();

    void UpdateNotificationString();

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    /// One step of the routines: run after a wait in real time, or after a frame when the wait is 0.
    struct Step {
        double waitSeconds = 0;
        std::function<void()> run;
    };

    void OnPause(bool paused) override;

    void StartScheduling();
    void ScheduleMissYouNotifications(std::vector<int> hours);
    void ScheduleSaleNotifications(std::vector<DailySale::SaleInfo> sales);
    void AddSteps(std::vector<Step> more, bool first);
    Routine RunSteps();
    /// Does at once what the routines still had to do.
    void FinishSteps();
    void StopSteps();

    bool isMinimumOneMinutePassed();
    /// The player's setting for all notifications.
    static bool IsNotificationOn();
    static std::string GetUserName();
    int ScheduleEventKind(int seconds, std::string title, std::string message, float pictureWeight, const char* banner,
                          const char* icon, NotificationClickAction action);

    std::deque<Step> steps;
    RoutineHandle stepping;
    bool isFinishing = false;
    LocalNotification localNotification;
};

} // namespace zorbel
