#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "services/notifications/NotificationClickAction.h"

#include <map>
#include <string>
#include <string_view>

namespace zorbel {

/// The stored form of a scheduled notification: enough to tell what it was for once the player taps it.
struct QelLocalNotificationTemplate {
    int Id = 0;
    bool PictureAdded = false;
    /// The tracker has seen it fire.
    bool IsTracked = false;
    /// Without the characters beyond the first 65536, which the store's text form cannot hold.
    std::string Title;
    std::string Message;
    std::string Language;
    /// By the device's local clock.
    DateTime FireDate;
    NotificationClickAction inGameAction = NotificationClickAction::None;
    FIELDS(Id, PictureAdded, IsTracked, Title, Message, Language, FireDate, inGameAction)

    QelLocalNotificationTemplate() = default;
    QelLocalNotificationTemplate(int id, std::string_view title, std::string_view message, std::string language,
                                 DateTime fireDate, bool pictureAdded, NotificationClickAction action);

    /// Strictly before the device's local time.
    bool IsFired() const;

    /// Drops every character beyond the first 65536, as most emoji are.
    static std::string GetTxtWithoutEmoji(std::string_view text);
};

/// Templates by id, as they are stored.
using NotificationTemplates = std::map<int, QelLocalNotificationTemplate>;

} // namespace zorbel
