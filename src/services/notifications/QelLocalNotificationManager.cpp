#include "services/notifications/QelLocalNotificationManager.h"

#include "foundation/storage/QelJsonConvert.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotificationMessage.h"

#include <charconv>

namespace zorbel {

COMPONENT(QelLocalNotificationManager);

void QelLocalNotificationManager::Init() {
    QelSingleton::Init();
    // The next start schedules the list again.
    Prefs::LetWait(PP_KEY);
    // Every post goes through here, and a device drops what comes on a channel that it does not know.
    AndroidNotificationBridge::CreateNotificationChannel();
}

void QelLocalNotificationManager::Save() {
    QelSingleton::Save();
    SaveNotifications();
}

void QelLocalNotificationManager::RefreshPause() {
    QelSingleton::RefreshPause();
    SaveNotifications();
}

void QelLocalNotificationManager::ScheduleLocalNotificationAndroid(
    const LocalNotificationMessage& message, const QelLocalNotificationTemplate& notification,
    std::shared_ptr<NotificationAction> foregroundAction, std::shared_ptr<NotificationAction> backgroundAction) {
    AndroidNotificationBridge::ScheduleLocalNotification(message,
                                                         {std::move(foregroundAction), std::move(backgroundAction)});
    SaveNotificationLocal(notification);
}

void QelLocalNotificationManager::ScheduleLocalNotificationIos(const QelLocalNotificationTemplate& notification) {
    SaveNotificationLocal(notification);
}

void QelLocalNotificationManager::SaveNotificationLocal(const QelLocalNotificationTemplate& notification) {
    GetPendingNotifications()[notification.Id] = notification;
    SaveNotifications();
}

NotificationTemplates& QelLocalNotificationManager::GetPendingNotifications() {
    if (!isLoaded || pendingNotifications.empty()) {
        pendingNotifications = LoadPendingNotifications(false);
        isLoaded = true;
    }
    return pendingNotifications;
}

NotificationTemplates QelLocalNotificationManager::LoadPendingNotifications(bool includeAll) {
    NotificationTemplates stored = QelJsonConvert::DeserializePlayerPrefs<NotificationTemplates>(PP_KEY);
    if (!includeAll)
        std::erase_if(stored, [](const auto& entry) { return entry.second.IsFired(); });
    return stored;
}

void QelLocalNotificationManager::OnDestroy() {
    QelSingleton::OnDestroy();
    // Reading the list's key makes the text that waits for the store's next write, while the list is here.
    Prefs::HasKey(PP_KEY);
}

void QelLocalNotificationManager::SaveNotifications() {
    // A pause or resume before anything was scheduled keeps the stored list.
    GetPendingNotifications();
    // The routine posts one a second while a chain may be playing, and the key waits for the store's next write: the
    // list becomes its text then, once, and not in the frame of each post. One that cannot be written stays as it was.
    Prefs::SetStringLater(PP_KEY, [self = Ref(this)] {
        const std::string stored = Prefs::GetString(PP_KEY);
        return self ? QelJsonConvert::Serialize(self->pendingNotifications, stored) : stored;
    });
}

void QelLocalNotificationManager::CancelLocalNotification(int id, bool) {
    AndroidNotificationBridge::CancelNotification(id);
}

void QelLocalNotificationManager::CancelAllLocalNotifications() {
    AndroidNotificationBridge::CancelAllNotifications();
}

void QelLocalNotificationManager::OnNotificationIdLoadedEvent(std::string_view text) {
    int id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
}

} // namespace zorbel
