#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "platform/render/Bitmap.h"
#include "platform/services/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

/// The device's local notifications: what the app has posted, kept in the data folder until it is due by the device's
/// clock, then shown until it is tapped or withdrawn. While the game is minimised a notification that comes due also
/// appears on the desktop, where a notification server runs; clicking it brings the game forward as a tap does.
class Notifications : public Service {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;
        FIELDS(id, name, description, importance)
    };

    struct Notification {
        int id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        /// Shown with its whole text rather than one line.
        bool bigText = false;
        /// By the device's local clock.
        DateTime fireTime;
        /// When above 0, it comes again this long after each time it fires.
        std::int64_t repeatMilliseconds = 0;
        /// The titles of its buttons.
        std::vector<std::string> buttons;
        FIELDS(id, channel, title, text, smallIcon, largeIcon, bigText, fireTime, repeatMilliseconds, buttons)
    };

    static Notifications& Get();
    /// What the desktop shows beside it: the sprite of its large icon, under the prefix "notify_", with its small icon
    /// in the lower right corner. Empty when there is no such sprite.
    static Bitmap PictureOf(const Notification& notification);

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces a pending or shown notification of the same id. One on a channel that was never registered is dropped,
    /// with a warning, as a device drops it. Throws `std::runtime_error` while the service is failing.
    virtual void Post(const Notification& notification) = 0;
    /// Withdraws the notification, whether it is still to come or already shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// Those still to come, soonest first, and those shown, in the order they came.
    virtual std::vector<Notification> Pending() = 0;
    virtual std::vector<Notification> Shown() = 0;
    virtual std::vector<Channel> Channels() = 0;

    /// Shows what has come due. Runs at each frame, and while the game is minimised.
    virtual void Deliver() = 0;
    /// As the player's tap on a shown notification: it leaves the list and its id becomes the launch id. False when no
    /// such notification is shown.
    virtual bool Tap(int id) = 0;
    /// The id of the notification whose tap opened or resumed the app, or -1. Each tap is handed out once.
    virtual int GetOpenedNotificationID() = 0;
};

} // namespace zorbel
