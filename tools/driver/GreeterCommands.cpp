// The one way in which tests and scripts keep the map's first visit quiet: what greets a returning player (the day's
// gifts, the timed events, lessons and the introductions of the features) switched off before the game starts.
#include "driver/Driver.h"
#include "platform/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace zorbel::driver {
namespace {

/// A greeter and the commands that have it seen, or off, for a player who has played before.
struct Greeter {
    std::string_view name;
    std::string_view commands;
};

// A new greeter of the map's visit takes a row here, and every test and script that wants a quiet map is quiet again.
// The events are not here: their timers share one key (below).
constexpr Greeter GREETERS[] = {
    // The day's calendar of daily gifts is collected.
    {"daily-gift", R"(pref DailyLoginRewardsPopUp.PP_KEY_REWARD_READY_TIME "700000000000000000")"},
    // The map's own lesson, the level-up lesson and the piggy bank's are over.
    {"map-lesson", "pref MapUI_PopUp_FTUE.PP_NEW_MAP_UI_FTUE_KEY false"},
    // The hand that leads a player past the village's opening level to its tab has been followed.
    {"village-lead", "pref MapUI_RaidIntro false"},
    {"level-up-lesson", R"(pref UnlockManager.IsLevelUpTutorialComplete "True")"},
    {"piggy-lesson", R"(pref GoldPiggyBankManager.Tutorial "True")"},
    // This month's pass has been announced; the tourney has been welcomed.
    {"pass",
     R"(pref ZidivuvIrirManager.PlayerProgress )"
     R"("{\"IsEventStartNotified\":true,\"CurrentSeasonMonth\":3,\"CurrentSeasonEndDate\":\"2026-03-31T23:59:59\"}")"},
    {"tourney", "pref NewTourneyManager.IsTourneyUnlocked true"},
    // A duel runs, announced, against a rival who rests.
    {"duel",
     R"(pref StarDuelController.PlayerProgress "{\"Type\":1,\"IsEventStartNotified\":true,)"
     R"(\"EventStartTime\":\"2026-03-03T09:00:00Z\",\"EventEndTime\":\"2026-03-04T09:00:00Z\",)"
     R"(\"OpponentInactiveTill\":\"2026-03-03T09:00:00Z\",\"OpponentData\":{\"Type\":1,\"Name\":\"FuzzyBun\"}}")"},
    // The sale waits for its turn.
    {"sale", R"(pref LastSale "3000000000000000000")"},
    // The love tale, the wager and the race are off, so that their introductions do not hold the map.
    {"love-tale", "remote enable_lovetales false"},
    {"wager", "remote enable_wager_event false"},
    {"race", "remote enable_multiplayer_race_v2 false"},
};

/// The timed events of the map and the short events wait for their turn, so that none comes between a test's steps.
/// Both are timers of one key, which holds the other timers too: it is written only where none is stored, so that a
/// later life of the game keeps the timers of the earlier one.
constexpr std::string_view TIMERS_KEY = "PPKey";
constexpr std::string_view MAP_EVENTS = "map-events", SHORT_EVENTS = "short-events";
constexpr std::string_view EVENT_TIMERS[] = {
    R"(\"Event_CurrentGameEvent\":{\"lifeTime\":4000000000.0,\"nextHit\":\"2099-01-01T00:00:00Z\"})",
    R"(\"ShortEventSchedular.Event_CurrentShortEvent\":{\"lifeTime\":4000000000.0,\"nextHit\":\"2099-01-01T00:00:00Z\"})"};

void HoldEvents(Driver& driver, bool mapEvents, bool shortEvents) {
    if ((!mapEvents && !shortEvents) || Prefs::HasKey(std::string(TIMERS_KEY)))
        return;
    std::string timers;
    if (mapEvents)
        timers = EVENT_TIMERS[0];
    if (shortEvents)
        timers += (timers.empty() ? "" : ",") + std::string(EVENT_TIMERS[1]);
    driver.Run(fmt::format("pref {} \"{{{}}}\"", TIMERS_KEY, timers));
}

bool IsGreeter(std::string_view name) {
    return name == MAP_EVENTS || name == SHORT_EVENTS ||
           std::ranges::any_of(GREETERS, [&](const Greeter& greeter) { return greeter.name == name; });
}

/// `greeters off` switches every greeter off, `greeters off NAME...` those named, `greeters off except NAME...` all
/// but those named.
void SwitchOff(Driver& driver, Command::Arguments words) {
    if (words[0].text != "off")
        throw CommandFailed("expected off");
    const bool except = words.size() > 1 && words[1].text == "except";
    const auto named = words.subspan(except ? 2 : 1);
    for (const Word& word : named)
        if (!IsGreeter(word.text))
            throw CommandFailed("no greeter is called " + word.text);
    const auto wanted = [&](std::string_view name) {
        const bool isNamed = std::ranges::any_of(named, [&](const Word& word) { return word.text == name; });
        return named.empty() || isNamed != except;
    };
    for (const Greeter& greeter : GREETERS)
        if (wanted(greeter.name))
            driver.Run(greeter.commands);
    HoldEvents(driver, wanted(MAP_EVENTS), wanted(SHORT_EVENTS));
}

const Command GREETERS_OFF("greeters off [except] [NAME...]", 1, SIZE_MAX, SwitchOff);

} // namespace
} // namespace zorbel::driver
