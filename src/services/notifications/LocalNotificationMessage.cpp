/*
 * Builds a message's key from its two texts, lets callers chain a new key or a tap action, and
 * writes most of the fields out as one line of text.
 */
#include "services/notifications/LocalNotificationMessage.h"

#include "platform/core/Format.h"

namespace zorbel {
namespace {

std::string ColorText(NotificationColor color) {
    return Format("RGBA({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}

} // namespace

// UniqueId must stay declared after Title and Message in the class: members are set in declaration
// order, and it reads the two members because the parameters have been moved from by then. "Hi"
// and "Come back" give "Hi||||Come back".
LocalNotificationMessage::LocalNotificationMessage(bool playSound, std::string title, std::string message,
                                                   std::int64_t pendingSeconds)
    : PlaySound(playSound), Title(std::move(title)), Message(std::move(message)), PendingSeconds(pendingSeconds),
      UniqueId(Title + "||||" + Message) {}

LocalNotificationMessage& LocalNotificationMessage::SetUniqueId(std::string id) {
    // Replaces the key built from the texts; Schedule looks ids up by this value, so it has to be
    // set before the message is scheduled.
    UniqueId = std::move(id);
    return *this;
}

LocalNotificationMessage& LocalNotificationMessage::SetOnClickAction(NotificationClickAction action,
                                                                     std::string rewards) {
    inGameAction = action;
    RewardsOnTap = std::move(rewards);
    return *this;
}

std::string LocalNotificationMessage::ToString() const {
    return Format("ID:{0} {1}|||{2} PendingSec:{3}, PlaySound:{4}, Vibration:{5}, Sound:{6}, Lights:{7}, BigIcon:{8},",
                  ID, Title, Message, PendingSeconds, PlaySound, Vibration, Sound, Lights, BigIconName) +
           Format("SmallIcon:{0}, TitleColor:{1}, MessageColor:{2}, AppNameColor:{3}", SmallIconName,
                  ColorText(TitleColor), ColorText(MessageColor), ColorText(AppNameColor));
}

} // namespace zorbel
