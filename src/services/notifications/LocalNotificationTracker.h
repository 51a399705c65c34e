#pragma once

#include "foundation/QelSingleton.h"
#include "services/notifications/QelLocalNotificationTemplate.h"

#include <optional>
#include <string>

namespace zorbel {

/// Keeps a copy of every notification scheduled since the last cancel of all, and marks those that have fired. All of
/// it waits on the remote switch for tracking, read each time.
class LocalNotificationTracker : public QelSingleton<LocalNotificationTracker> {
public:
    static constexpr const char* PP_KEY = "LocalNotificationTracker.ScheduledNotificationsDict";

    std::optional<NotificationTemplates> SavedNotifications;

    void SaveNotificationForTracking(const QelLocalNotificationTemplate& notification);
    void ClearLocalNotifications();
    static std::string GetNotificationDisplayString(const QelLocalNotificationTemplate& notification);
    /// Has a title and a message that are more than blanks.
    static bool IsValidNotif(const QelLocalNotificationTemplate& notification);

    void Init() override;
    void Save() override;
    void RefreshPause() override;
};

} // namespace zorbel
