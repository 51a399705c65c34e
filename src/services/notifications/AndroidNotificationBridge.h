#pragma once

#include "platform/core/DateTime.h"
#include "services/notifications/LocalNotificationMessage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// Turns a message into a post to the device's notification service, and asks the device which notification's tap
/// opened the app.
class AndroidNotificationBridge {
public:
    enum class Importance { None, Min, Low, Default, High, Max };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
        bool canBypassDnd = false;
        bool canShowBadge = false;
        bool enableLights = false;
        bool enableVibration = false;
        std::vector<std::int64_t> vibrationPattern;
        int lockScreenVisibility = 0;
    };

    using Actions = std::array<std::shared_ptr<NotificationAction>, 2>;

    static constexpr const char* CHANNEL_ID = "channel_id";
    static inline std::optional<Channel> default_channel;

    static std::string bundleIdentifier();
    /// The id of the notification whose tap opened or resumed the app, or -1.
    static int GetAppLaunchNotificationId();

    static void ScheduleLocalNotification(const LocalNotificationMessage& message, const Actions& actions);
    static void SendAndroidNotification(const LocalNotificationMessage& message, const Actions& actions);
    static void SendTextNotification(const LocalNotificationMessage& message);
    static void SendPictureNotification(const LocalNotificationMessage& message);
    static void SendFullBgNotification(const LocalNotificationMessage& message);
    static void SendNotification(const LocalNotificationMessage& message, bool bigText);

    static void CancelNotification(int id);
    static void CancelAllNotifications();

    static void CreateNotificationChannel();
    static void CreateChannel(const std::string& identifier, const std::string& name, const std::string& description,
                              NotificationColor lightColor, bool enableLights, const std::string& soundName,
                              Importance importance, bool vibrate, const std::vector<std::int64_t>& vibrationPattern);

    /// Comes after `delay`, then again every `timeout`; an infinite (negative) timeout never repeats. Answers the id
    /// it made up.
    static int SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                         const std::string& message, NotificationColor backgroundColor, bool sound,
                                         bool vibrate, bool lights, const std::string& bigIcon,
                                         const std::string& smallIcon, const std::string& largeBackground,
                                         const std::string& smallBackground, NotificationColor titleColor,
                                         NotificationColor messageColor, const std::string& soundName,
                                         const std::string& bannerButton, const std::string& channel,
                                         const std::vector<std::shared_ptr<NotificationAction>>& actions);

    /// Red, green and blue in one number; alpha is dropped.
    static int ToInt(NotificationColor color);
    /// The titles of the buttons; none for no actions.
    static std::optional<std::vector<std::string>>
    PopulateActions(const std::vector<std::shared_ptr<NotificationAction>>& actions);
};

} // namespace zorbel
