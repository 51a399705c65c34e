#include "driver/LogWatch.h"

#include "driver/Script.h"

#include <algorithm>

namespace zorbel::driver {
namespace {

/// Parts of the errors that ordinary play writes. They fail no run.
const std::vector<std::string_view> ORDINARY_ERRORS = {
    // A pop-up that grows out of a corner writes this, such as the profile out of the map's top left.
    "Opening popup from corner: ",
    // The first run of an installation has no previous version, which each visit of the map compares.
    "Invalid version :0 , ",
    // The Christmas pack has contents but no price tier, and its purchase asks for the tier, for the lifetime dollars
    // and the purchase's report.
    "Invalid ProductId: ChristmasPack",
    // The store page's special pack and the map's product button choose their product 0.2 s after they show, and a tap
    // before that says so and offers the extra large coin pack.
    " Clicking when product id is empty..",
    // The backend's refusals of a login, which the game logs and answers by switching to another account or dropping
    // the login. After a logout the device still holds the identity that the login was linked to, which may then not
    // be used without it; a login whose account is linked to another identity than the one held cannot be merged into
    // it; a second account of the same network does not match the identity's login.
    "KorvaLogin: NotAuthorizedError: Access to Identity '",
    "KorvaLogin: ResourceConflictError: Cannot merge these identities",
    "KorvaLogin: NotAuthorizedError: Logins don't match"};

} // namespace

LogWatch::LogWatch() : listener([this](Log::Level level, std::string_view message) { Hear(level, message); }) {}

void LogWatch::Hear(Log::Level level, std::string_view message) {
    if (level < Log::Level::Error)
        return;
    const auto isInMessage = [&](std::string_view text) { return message.find(text) != message.npos; };
    const std::lock_guard lock(mutex);
    bool isAllowed = std::ranges::any_of(ORDINARY_ERRORS, isInMessage);
    for (Expected& each : expected)
        if (isInMessage(each.text))
            isAllowed = each.hasCome = true;
    if (!isAllowed || level == Log::Level::Failure)
        problems.emplace_back(message);
}

void LogWatch::Expect(std::string text) {
    const std::lock_guard lock(mutex);
    expected.push_back({std::move(text)});
}

void LogWatch::Allow(std::string text) {
    const std::lock_guard lock(mutex);
    expected.push_back({std::move(text), true});
}

void LogWatch::CheckForProblems() {
    const std::lock_guard lock(mutex);
    if (!problems.empty())
        throw CommandFailed("the game logged: " + std::exchange(problems, {}).front());
}

void LogWatch::CheckExpectedHaveCome() {
    const std::lock_guard lock(mutex);
    for (const Expected& each : expected)
        if (!each.hasCome)
            throw CommandFailed("the expected error never came: " + each.text);
}

} // namespace zorbel::driver
