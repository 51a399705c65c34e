#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Schedules the reminders that the device shows while the game is closed.
class LocalNotifications : public QelSingleton<LocalNotifications> {
public:
    // TODO(services): the scheduler. Until then nothing is scheduled. Each of these answers the notification's id.
    int ScheduleFullLife(int /*seconds*/) { return 0; }
    int ScheduleSpinWheel(int /*seconds*/) { return 0; }
    void CancelLocalNotification(int /*id*/) {}
};

} // namespace zorbel
