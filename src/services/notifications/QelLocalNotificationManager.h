#pragma once

#include "foundation/QelSingleton.h"
#include "services/notifications/AndroidNotificationBridge.h"
#include "services/notifications/QelLocalNotificationTemplate.h"

#include <string_view>

namespace zorbel {

class LocalNotificationMessage;

/// Posts the notifications and keeps the pending list: the stored form of each one scheduled and not yet fired, so
/// that a tap can be told what it was for.
class QelLocalNotificationManager : public QelSingleton<QelLocalNotificationManager> {
public:
    static constexpr const char* PP_KEY = "NotificationManagerKey2";

    void ScheduleLocalNotificationAndroid(const LocalNotificationMessage& message,
                                          const QelLocalNotificationTemplate& notification,
                                          std::shared_ptr<NotificationAction> foregroundAction,
                                          std::shared_ptr<NotificationAction> backgroundAction);
    void ScheduleLocalNotificationIos(const QelLocalNotificationTemplate& notification);
    void SaveNotificationLocal(const QelLocalNotificationTemplate& notification);
    /// Those of this run, loaded first without the fired ones.
    NotificationTemplates& GetPendingNotifications();
    /// The stored list; with `includeAll` also the templates that have fired.
    static NotificationTemplates LoadPendingNotifications(bool includeAll);
    void SaveNotifications();

    /// Withdraws it on the device, whether it is still to come or already shown; the pending list stays.
    void CancelLocalNotification(int id, bool clearFromStore = false);
    void CancelAllLocalNotifications();

    void ShowToastNotification(std::string_view /*text*/) {}
    void OnNotificationIdLoadedEvent(std::string_view text);

    void Init() override;
    void Save() override;
    void RefreshPause() override;
    void OnDestroy() override;

private:
    NotificationTemplates pendingNotifications;
    bool isLoaded = false;
};

} // namespace zorbel
