/*
 * Builds the storable form of a notification, with four-byte characters stripped from title and
 * message, and tells by the clock whether its time has passed.
 */
#include "services/notifications/QelLocalNotificationTemplate.h"

#include "platform/core/Clock.h"

namespace zorbel {

QelLocalNotificationTemplate::QelLocalNotificationTemplate(int id, std::string_view title, std::string_view message,
                                                           std::string language, DateTime fireDate, bool pictureAdded,
                                                           NotificationClickAction action)
    : Id(id), PictureAdded(pictureAdded), Title(GetTxtWithoutEmoji(title)), Message(GetTxtWithoutEmoji(message)),
      Language(std::move(language)), FireDate(fireDate), inGameAction(action) {}

bool QelLocalNotificationTemplate::IsFired() const {
    // A notification due at this very tick still counts as pending.
    return FireDate.Ticks() < Clock::Now().Ticks();
}

std::string QelLocalNotificationTemplate::GetTxtWithoutEmoji(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length: 0xC3 means 2 and is kept, 0xF0 means 4 and is dropped. A
        // stray continuation byte counts as 1, so the loop moves on even in malformed text.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Four bytes of UTF-8 are exactly the characters that take two units of UTF-16.
        if (length != 4)
            kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

} // namespace zorbel
