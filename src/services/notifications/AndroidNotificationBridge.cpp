/*
 * Builds posts for the platform's notification service and passes cancellations and channels on to
 * it. A message goes from ScheduleLocalNotification to SendAndroidNotification, which picks a
 * sender by NotifyType; each sender ends in SendNotification, where the post is put together. On
 * that path the type survives only as the bigText flag, the buttons are dropped, and the channel
 * is CHANNEL_ID, the one CreateNotificationChannel registers. SendRepeatingNotification stands
 * apart: it posts directly, on a channel named by its caller and under an id of its own.
 */
#include "services/notifications/AndroidNotificationBridge.h"
#include "services/notifications/NotificationChance.h"

#include "foundation/QelLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/device/AppInfo.h"
#include "platform/services/Notifications.h"

#include <climits>
#include <limits>

namespace zorbel {

std::string AndroidNotificationBridge::bundleIdentifier() {
    return AppInfo::IDENTIFIER;
}

int AndroidNotificationBridge::GetAppLaunchNotificationId() {
    return Notifications::Get().GetOpenedNotificationID();
}

void AndroidNotificationBridge::ScheduleLocalNotification(const LocalNotificationMessage& message,
                                                          const Actions& actions) {
    SendAndroidNotification(message, actions);
}

void AndroidNotificationBridge::SendAndroidNotification(const LocalNotificationMessage& message, const Actions&) {
    // Picture and FullBg end in the same post, with bigText set. Any other type, also one added to
    // the enum later, goes out as plain text.
    switch (message.NotifyType) {
    case NotificationType::Picture: return SendPictureNotification(message);
    case NotificationType::FullBg: return SendFullBgNotification(message);
    default: return SendTextNotification(message);
    }
}

void AndroidNotificationBridge::SendTextNotification(const LocalNotificationMessage& message) {
    SendNotification(message, false);
}

void AndroidNotificationBridge::SendPictureNotification(const LocalNotificationMessage& message) {
    SendNotification(message, true);
}

void AndroidNotificationBridge::SendFullBgNotification(const LocalNotificationMessage& message) {
    SendNotification(message, true);
}

void AndroidNotificationBridge::SendNotification(const LocalNotificationMessage& message, bool bigText) {
    // PendingSeconds counts from this call, not from when the message was built: the clock is read
    // here, so a message held back for 10 seconds also fires 10 seconds later.
    Notifications::Get().Post({.id = message.ID,
                               .channel = CHANNEL_ID,
                               .title = message.Title,
                               .text = message.Message,
                               .smallIcon = message.SmallIconName,
                               .largeIcon = message.BigIconName,
                               .bigText = bigText,
                               .fireTime = Clock::Now().AddSeconds(static_cast<double>(message.PendingSeconds))});
}

void AndroidNotificationBridge::CancelNotification(int id) {
    Notifications::Get().Cancel(id);
}

void AndroidNotificationBridge::CancelAllNotifications() {
    Notifications::Get().CancelAll();
}

void AndroidNotificationBridge::CreateNotificationChannel() {
    // Each call replaces the shared default_channel, which is empty until the first one.
    // Importance keeps its default, which the cast below turns into 3, its place in the enum
    // counted from None as 0; reordering the enum would change what is registered.
    default_channel = Channel{.id = CHANNEL_ID, .name = "Default Channel", .description = "Generic notifications"};
    Notifications::Get().RegisterChannel({.id = default_channel->id,
                                          .name = default_channel->name,
                                          .description = default_channel->description,
                                          .importance = static_cast<int>(default_channel->importance)});
}

void AndroidNotificationBridge::CreateChannel(const std::string& identifier, const std::string& name,
                                              const std::string& description, NotificationColor, bool,
                                              const std::string&, Importance importance, bool,
                                              const std::vector<std::int64_t>&) {
    // The desktop has no lights, sounds of its own or vibration: only what a channel is called and how urgent it is.
    Notifications::Get().RegisterChannel(
        {.id = identifier, .name = name, .description = description, .importance = static_cast<int>(importance)});
}

int AndroidNotificationBridge::SendRepeatingNotification(
    TimeSpan delay, TimeSpan timeout, const std::string& title, const std::string& message, NotificationColor, bool,
    bool, bool, const std::string& bigIcon, const std::string& smallIcon, const std::string&, const std::string&,
    NotificationColor, NotificationColor, const std::string&, const std::string&, const std::string& channel,
    const std::vector<std::shared_ptr<NotificationAction>>& actions) {
    // The id is drawn at random, so the caller must keep the returned value to cancel this
    // notification by id.
    const int id = NotificationChance::Range(0, INT_MAX);
    // The cast cuts the fraction before multiplying: a delay of 2.7 seconds becomes 2000
    // milliseconds, and the post fires after 2 seconds.
    const std::int64_t delayMilliseconds = static_cast<std::int64_t>(delay.TotalSeconds()) * 1000;
    // In 64 bits: whole seconds times 1000 pass the range of 32 bits after 24 days.
    const std::int64_t timeoutMilliseconds =
        timeout.Ticks() < 0 || timeout.Ticks() == std::numeric_limits<std::int64_t>::max()
            ? 0
            : static_cast<std::int64_t>(timeout.TotalSeconds()) * std::int64_t{1000};
    // A repeat of 0 milliseconds stands for no repeat. The missing list that PopulateActions
    // answers for no actions becomes an empty one here.
    Notifications::Get().Post({.id = id,
                               .channel = channel,
                               .title = title,
                               .text = message,
                               .smallIcon = smallIcon,
                               .largeIcon = bigIcon,
                               .fireTime = Clock::Now().AddSeconds(static_cast<double>(delayMilliseconds) / 1000),
                               .repeatMilliseconds = timeoutMilliseconds,
                               .buttons = PopulateActions(actions).value_or(std::vector<std::string>{})});
    return id;
}

int AndroidNotificationBridge::ToInt(NotificationColor color) {
    // Red takes the highest of three bytes and blue the lowest: 255, 128, 0 gives 16711680 + 32768
    // + 0 = 16744448, or 0xFF8000. Each part must stay within 0 to 255, or it spills into its
    // neighbour.
    return color.r * 65536 + color.g * 256 + color.b;
}

std::optional<std::vector<std::string>>
AndroidNotificationBridge::PopulateActions(const std::vector<std::shared_ptr<NotificationAction>>& actions) {
    if (actions.empty())
        return std::nullopt;
    // Null actions are skipped, so a title's place can differ from its action's place, and a list
    // of nothing but nulls gives an empty list rather than nullopt.
    std::vector<std::string> titles;
    for (const auto& action : actions)
        if (action)
            titles.push_back(action->Title);
    return titles;
}

} // namespace zorbel
