// Commands for the local backend and game services: making their requests fail, stall or go offline, answering the
// game services' own screens, listing what they hold, and wiping the game's data as a reinstall or a second phone
// would.
#include "driver/Driver.h"
#include "platform/services/DatasetSync.h"
#include "platform/services/GameServices.h"
#include "platform/services/IdentityPool.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"

#include <filesystem>
#include <map>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

ServiceCondition ConditionOf(const std::string& action, const Word& word) {
    if (!word.AsSwitch())
        return ServiceCondition::Working;
    return action == "stall" ? ServiceCondition::Stalled : ServiceCondition::Failing;
}

/// The refusals that the game answers each in its own way.
IdentityPool::Error RefusalOf(const std::string& name) {
    static const std::map<std::string, IdentityPool::Error> REFUSALS = {
        {"invalid", {"NotAuthorizedError", "Invalid login token. The token has expired."}},
        {"merge", {"ResourceConflictError", "Cannot merge these identities: both are linked to logins."}},
        {"mismatch", {"NotAuthorizedError", "Logins don't match. Please include at least one valid login."}},
        {"forbidden", {"NotAuthorizedError", "Access to Identity 'this one' is forbidden."}},
        {"other", {"ServiceError", "The identity pool is busy"}}};
    const auto found = REFUSALS.find(name);
    if (found == REFUSALS.end())
        throw CommandFailed("the backend refuses with invalid, merge, mismatch, forbidden or other");
    return found->second;
}

void ListBackend() {
    for (const IdentityPool::Listing& identity : IdentityPool::Get().Identities()) {
        std::string providers;
        for (const std::string& key : identity.providers)
            providers += (providers.empty() ? "" : ", ") + key;
        const auto level = DatasetSync::Get().CloudValue(identity.identityId, "UserData", "MaxLevel");
        fmt::print("backend: {} ({}), MaxLevel {}\n", identity.identityId, providers.empty() ? "anonymous" : providers,
                   level.value_or("none"));
    }
}

void Backend(Driver&, Arguments words) {
    const std::string& action = words[0].text;
    const Arguments rest = words.subspan(1);
    if (action == "refuse" && rest.size() == 1)
        IdentityPool::Get().FailNext(RefusalOf(rest[0].text));
    else if ((action == "fail" || action == "stall") && rest.size() == 1)
        IdentityPool::Get().SetCondition(ConditionOf(action, rest[0]));
    else if ((action == "sync-fail" || action == "sync-stall") && rest.size() == 1)
        DatasetSync::Get().SetCondition(ConditionOf(action == "sync-fail" ? "fail" : "stall", rest[0]));
    else if (action == "offline" && rest.size() == 1) {
        IdentityPool::Get().SetOffline(rest[0].AsSwitch());
        DatasetSync::Get().SetOffline(rest[0].AsSwitch());
    } else if (action == "list" && rest.empty())
        ListBackend();
    else
        throw CommandFailed("expected refuse invalid|merge|mismatch|forbidden|other, fail|stall|sync-fail|sync-stall "
                            "on|off, offline on|off or list");
}

void ListGameServices() {
    GameServices& services = GameServices::Get();
    if (const auto sheet = services.OpenSheet())
        fmt::print("game services: the {} screen is open\n", EnumName(sheet->screen));
    const auto account = services.SignedInAccount();
    fmt::print("game services: {}\n", account ? "signed in as " + account->displayName : "nobody is signed in");
    for (const GameServices::Achievement& achievement : services.Achievements())
        if (achievement.state == GameServices::AchievementState::UNLOCKED)
            fmt::print("game services: unlocked {}\n", achievement.id);
    for (const GameServices::Leaderboard& board : services.Leaderboards())
        if (board.playerScore)
            fmt::print("game services: {} holds {}\n", board.id, board.playerScore->value);
}

void Games(Driver&, Arguments words) {
    GameServices& services = GameServices::Get();
    const std::string& action = words[0].text;
    const Arguments rest = words.subspan(1);
    const auto sheet = services.OpenSheet();
    const bool signingIn = sheet && sheet->screen == GameServices::Screen::SignIn;
    if ((action == "sign-in" || action == "cancel") && rest.empty()) {
        if (!signingIn)
            throw CommandFailed("the game services' sign-in screen is not open");
        services.AnswerSignIn(action == "sign-in");
    } else if (action == "close" && rest.empty()) {
        if (!sheet || signingIn)
            throw CommandFailed("no screen of the game services is open");
        services.CloseSheet();
    } else if (action == "show" && rest.size() == 1 && rest[0].text == "achievements")
        services.ShowAchievements({});
    else if (action == "show" && rest.size() == 1 && rest[0].text == "leaderboards")
        services.ShowAllLeaderboards({});
    else if (action == "sign-out" && rest.empty())
        services.SignOut({});
    else if ((action == "fail" || action == "stall") && rest.size() == 1)
        services.SetCondition(ConditionOf(action, rest[0]));
    else if (action == "offline" && rest.size() == 1)
        services.SetOffline(rest[0].AsSwitch());
    else if (action == "list" && rest.empty())
        ListGameServices();
    else
        throw CommandFailed("expected sign-in, cancel, close, show achievements|leaderboards, sign-out, "
                            "fail|stall|offline on|off or list");
}

/// Deletes the save, only while the game is closed.
void WipeSave(const Driver& driver) {
    if (driver.HasStarted())
        throw CommandFailed("the game is running: restart or kill it first");
    Prefs::DeleteAll();
}

const Command COMMANDS[] = {
    // The answers come on a later frame, as the real services' would.
    {"backend refuse REFUSAL|fail|stall|sync-fail|sync-stall|offline on|off|list", 1, 2, Backend},
    {"game-services sign-in|cancel|close|show achievements|leaderboards|sign-out|fail|stall|offline on|off|list", 1, 2,
     Games},
    // As a reinstall does: the save goes, and what the services keep on the device and in the cloud stays. Only while
    // the game is closed, after restart or kill.
    {"wipe-prefs", 0, 0, [](Driver& driver, Arguments) { WipeSave(driver); }},
    // Another phone of the same player: a fresh save and nothing that the services keep on the device, with the same
    // cloud (the backend's identities and datasets). The social network's accounts are reached again by name on its
    // sheet. Only while the game is closed.
    {"new-device", 0, 0,
     [](Driver& driver, Arguments) {
         WipeSave(driver);
         std::error_code ignored;
         for (const char* folder : {"services", "img"})
             std::filesystem::remove_all(Paths::Data() / folder, ignored);
     }},
};

} // namespace
} // namespace zorbel::driver
