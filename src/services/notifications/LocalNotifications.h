#pragma once

#include "foundation/QelSingleton.h"
#include "services/notifications/NotificationClickAction.h"

#include <string>

namespace zorbel {

/// Schedules the reminders that the device shows while the game is closed.
// TODO(services): the scheduler and the launch check. Until then nothing is scheduled.
class LocalNotifications : public QelSingleton<LocalNotifications> {
public:
    /// That of the notification which opened the app.
    NotificationClickAction LastNotifcationAction = NotificationClickAction::None;

    void ForceInit() {}
    /// The map panel that `LastNotifcationAction` asks for, or -1.
    int ActionScreenId() const { return -1; }
    bool ImmediateNotificationRedeemed() const { return false; }
    void SetImmediateNotificationRedeemed(bool /*redeemed*/) {}

    // Each of these answers the notification's id.
    int ScheduleFullLife(int /*seconds*/) { return 0; }
    int ScheduleSpinWheel(int /*seconds*/) { return 0; }
    int ScheduleNeverlandTicket(int /*seconds*/) { return 0; }
    int ScheduleBossNotification(int /*level*/) { return 0; }
    int ScheduleMiniBossNotification(int /*level*/) { return 0; }
    int ScheduleMinionNotification(int /*level*/) { return 0; }
    // TODO(services): the start of next month's pass season.
    int ScheduleZidivuvIrir(int /*seconds*/) { return 0; }
    /// The reminder of the next veteran crown.
    // TODO(services): schedule it for the crown's morning.
    int ScheduleVeteranRewardNotification() { return 0; }
    // TODO(services): the wager's start, almost-over and end reminders.
    int ScheduleWager(int /*seconds*/, const std::string& /*message*/) { return 0; }
    /// The piggy bank's last hour has run out.
    // TODO(services): schedule it, with the launch action that opens the piggy bank.
    int SchedulePiggyBank(int /*seconds*/) { return -1; }

    void CancelLocalNotification(int /*id*/) {}
};

} // namespace zorbel
