/*
 * Holds scheduled notifications by id in a map that Save writes to prefs as JSON and Init reads
 * back. SaveNotificationForTracking adds or replaces an entry in memory only, so it reaches
 * storage at the next Save. Init also marks the entries that have fired, and a return from pause
 * runs Init again.
 */
#include "services/notifications/LocalNotificationTracker.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/config/QelFireConfig.h"
#include "platform/core/Json.h"
#include "platform/storage/Prefs.h"
#include "services/notifications/LocalNotifications.h"

#include <algorithm>
#include <cctype>

namespace zorbel {

COMPONENT(LocalNotificationTracker);

namespace {

// True for an empty text too, since all_of holds on an empty range. The lambda takes unsigned char
// because isspace is undefined for negative values, which UTF-8 bytes can be as plain char.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char each) { return std::isspace(each) != 0; });
}

} // namespace

void LocalNotificationTracker::Init() {
    QelSingleton::Init();
    Prefs::LetWait(PP_KEY);
    if (QelFireConfig::ENABLE_NOTIFY_TRACKING()) {
        SavedNotifications = QelJsonConvert::DeserializePlayerPrefs<std::optional<NotificationTemplates>>(PP_KEY);
        if (!SavedNotifications)
            SavedNotifications.emplace();
        for (auto& [id, notification] : *SavedNotifications)
            if (notification.IsFired() && !notification.IsTracked)
                notification.IsTracked = true;
    }
    QelLog::Dbg(LocalNotifications::Instance()->Owner().name);
}

void LocalNotificationTracker::RefreshPause() {
    QelSingleton::RefreshPause();
    Init();
}

void LocalNotificationTracker::Save() {
    QelSingleton::Save();
    if (!QelFireConfig::ENABLE_NOTIFY_TRACKING() || !SavedNotifications)
        return;
    try {
        Prefs::SetString(PP_KEY, Json::Write(ToValue(*SavedNotifications)));
    } catch (const std::exception& failure) {
        QelLog::Warn("error in serializing saved local notifications:{}", failure.what());
    }
}

void LocalNotificationTracker::SaveNotificationForTracking(const QelLocalNotificationTemplate& notification) {
    // A message with empty texts, as GetFullBgNotificationMessage builds it, stops here and is not
    // kept.
    if (!QelFireConfig::ENABLE_NOTIFY_TRACKING() || !IsValidNotif(notification))
        return;
    if (!SavedNotifications)
        SavedNotifications.emplace();
    (*SavedNotifications)[notification.Id] = notification;
}

void LocalNotificationTracker::ClearLocalNotifications() {
    // Empties the map but keeps the optional set, so the next Save writes an empty map over the
    // stored one; a reset would make Save return early and leave the old entries in prefs.
    if (SavedNotifications)
        SavedNotifications->clear();
}

std::string LocalNotificationTracker::GetNotificationDisplayString(const QelLocalNotificationTemplate& notification) {
    return notification.Title + " - " + notification.Message;
}

bool LocalNotificationTracker::IsValidNotif(const QelLocalNotificationTemplate& notification) {
    return !IsBlank(notification.Title) && !IsBlank(notification.Message);
}

} // namespace zorbel
