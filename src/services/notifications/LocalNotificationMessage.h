#pragma once

#include "platform/core/Fields.h"
#include "services/notifications/NotificationClickAction.h"
#include "services/notifications/NotificationType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zorbel {

/// A button of a notification, as the device's notification helper understands it.
struct NotificationAction {
    std::string Identifier;
    std::string Title;
    std::string Icon;
    /// Brings the app to the front.
    bool Foreground = false;
    /// The object and method that receive the button's callback.
    std::string ReceiverName;
    std::string HandlerMethod;
};

/// A colour of four bytes.
struct NotificationColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const NotificationColor&) const = default;
};

/// One notification as a kind builds it, before the scheduler gives it its id.
class LocalNotificationMessage {
public:
    LocalNotificationMessage(bool playSound, std::string title, std::string message, std::int64_t pendingSeconds);

    NotificationType NotifyType = NotificationType::Text;
    int ID = 0;
    bool PlaySound = false;
    std::string Title;
    std::string Message;
    std::int64_t PendingSeconds = 0;
    /// The key of the scheduler's ids: the title and message as first given, so equal texts share an id.
    std::string UniqueId;
    std::string Sound = "notif_sound";
    bool Lights = false;
    bool Vibration = false;
    std::string SmallIconName;
    std::string BigIconName;
    std::string SmallBannerName;
    std::string LargeBannerName;
    std::string BannerBtnName;
    NotificationColor AppNameColor;
    NotificationColor TitleColor;
    NotificationColor MessageColor;
    std::string RewardsOnTap;
    NotificationClickAction inGameAction = NotificationClickAction::None;
    std::shared_ptr<NotificationAction> foregroundAction;
    std::shared_ptr<NotificationAction> backgroundAction;

    void SetSmallIconName(std::string name) { SmallIconName = std::move(name); }
    void SetBigIconName(std::string name) { BigIconName = std::move(name); }
    void SetSmallBannerBgName(std::string name) { SmallBannerName = std::move(name); }
    void SetLargeBannerName(std::string name) { LargeBannerName = std::move(name); }
    void SetAppNameColor(NotificationColor color) { AppNameColor = color; }
    void SetNotificationType(NotificationType type) { NotifyType = type; }
    LocalNotificationMessage& SetUniqueId(std::string id);
    LocalNotificationMessage& SetOnClickAction(NotificationClickAction action, std::string rewards);

    bool IsPictureAdded() const { return NotifyType == NotificationType::Picture; }
    std::string ToString() const;
};

/// One text of the notification that comes soon after the player leaves, and whether it was used.
struct LocalNotificationData {
    int index = -1;
    bool isShown = false;
    std::string localNotificationMessage;
    std::string localNotificationIconName;
    FIELDS(index, isShown, localNotificationMessage, localNotificationIconName)
};

/// The texts of that notification, kept across sessions.
struct LocalNotification {
    std::vector<LocalNotificationData> localNotificationDatas;
    FIELDS(localNotificationDatas)
};

} // namespace zorbel
