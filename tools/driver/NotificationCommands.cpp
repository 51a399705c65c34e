// Commands on the device's notifications: what is scheduled and shown, and the player's tap on one.
#include "driver/Driver.h"
#include "platform/core/Clock.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Engine.h"
#include "platform/services/Notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

// The hours count from Clock::Now(), so a fire time that has passed prints below zero: one of 30
// minutes ago reads "in -0.50 h". The repeat is added only where its period is above 0.
std::string Describe(const Notifications::Notification& notification) {
    const TimeSpan until = notification.fireTime - Clock::Now();
    return fmt::format(
        "{:>6}  {}  in {:.2f} h  [{}]  \"{}\"  \"{}\"  icon {}{}", notification.id, notification.fireTime.ToString("s"),
        until.TotalHours(), notification.channel, notification.title, notification.text, notification.largeIcon,
        notification.repeatMilliseconds > 0 ? fmt::format("  every {} ms", notification.repeatMilliseconds)
                                            : std::string());
}

void List(Driver&, Arguments) {
    Notifications& service = Notifications::Get();
    // The service delivers before either list is read, here as in the tap and picture commands, so
    // that all three work on lists taken after a delivery.
    service.Deliver();
    const auto pending = service.Pending(), shown = service.Shown();
    fmt::print("scheduled {}\n", pending.size());
    for (const auto& each : pending)
        fmt::print("  {}\n", Describe(each));
    fmt::print("shown {}\n", shown.size());
    for (const auto& each : shown)
        fmt::print("  {}\n", Describe(each));
}

/// By its id, or by a text that its title holds.
Notifications::Notification FindShown(const Word& which) {
    // A quoted word matches any part of a title, with case counting, and the first match in the
    // order of Shown() wins. A plain word must equal the whole id: 7 does not find 17.
    for (const auto& each : Notifications::Get().Shown())
        if (which.isQuoted ? each.title.find(which.text) != std::string::npos : std::to_string(each.id) == which.text)
            return each;
    throw CommandFailed("no notification " + which.text + " is shown");
}

void Tap(Driver& driver, Arguments arguments) {
    const std::string& how = arguments[1].text;
    if (how != "launch" && how != "resume")
        throw CommandFailed("expected launch or resume");
    // The state of the game is checked before the service is touched, so a refused tap changes
    // nothing. A launch does not start the game here; that is left to a later command.
    if (how == "launch" && driver.HasStarted())
        throw CommandFailed("a launch is a tap while the game is closed: restart or kill it first");
    if (how == "resume" && !(driver.HasStarted() && Engine::IsPaused()))
        throw CommandFailed("a resume is a tap while the game is paused: pause it first");
    Notifications::Get().Deliver();
    // FindShown throws when nothing matches, which leaves the game paused. The tap reaches the
    // service before the pause ends, so the resuming game can already find it there.
    Notifications::Get().Tap(FindShown(arguments[0]).id);
    if (how == "resume")
        Engine::SetPaused(false);
}

/// What the desktop shows beside it, as a PNG file.
void SavePicture(Driver&, Arguments arguments) {
    Notifications& service = Notifications::Get();
    service.Deliver();
    // Scheduled ones come first, so an id in both lists yields the scheduled one.
    std::vector<Notifications::Notification> all = service.Pending();
    for (const auto& each : service.Shown())
        all.push_back(each);
    // Ids are compared as text, so 07 does not find 7. Titles are not searched here, unlike in a
    // tap.
    const auto found = std::ranges::find(
        all, arguments[0].text, [](const Notifications::Notification& each) { return std::to_string(each.id); });
    if (found == all.end())
        throw CommandFailed("no notification " + arguments[0].text);
    // A width of 0 stands for no picture. It is tested before the file is opened, since opening
    // would empty a file that is already there.
    const Bitmap picture = Notifications::PictureOf(*found);
    if (picture.width == 0)
        throw CommandFailed("no picture for its icon " + found->largeIcon);
    std::ofstream(arguments[1].text, std::ios::binary) << picture.EncodePng();
}

void SetCondition(Driver&, Arguments arguments) {
    const std::string& condition = arguments[0].text;
    if (condition != "working" && condition != "failing" && condition != "stalled")
        throw CommandFailed("expected working, failing or stalled");
    // The last branch can take the rest as stalled only because the check above lets no fourth
    // word through. A new condition needs a change in both places.
    Notifications::Get().SetCondition(condition == "working"   ? ServiceCondition::Working
                                      : condition == "failing" ? ServiceCondition::Failing
                                                               : ServiceCondition::Stalled);
}

// The two numbers are the fewest and the most arguments. The functions index their arguments
// without checking, so these must cover each index they use.
const Command COMMANDS[] = {
    {"notifications", 0, 0, List},
    {"notification-tap ID|\"TITLE\" launch|resume", 2, 2, Tap},
    {"notification-picture ID FILE", 2, 2, SavePicture},
    {"notifications-service working|failing|stalled", 1, 1, SetCondition},
};

} // namespace
} // namespace zorbel::driver
