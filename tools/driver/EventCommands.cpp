// The tester's switches of the timed events: forcing an event's turn, starting a short event at once.
#include "driver/Driver.h"
#include "events/EventTable.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/quests/QelQuestManager.h"
#include "events/schedule/EventScheduler.h"
#include "events/schedule/ShortEventSchedular.h"
#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "events/short/PowerUpRushManager.h"
#include "gamedata/config/AppConfig.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// The names of a command's choices, each with what it stands for, in the order that its usage lists them.
template <class Kind>
using Choices = std::vector<std::pair<std::string, Kind>>;

template <class Kind>
Kind Pick(const Choices<Kind>& kinds, const Word& word) {
    const auto found = std::ranges::find(kinds, word.text, &std::pair<std::string, Kind>::first);
    if (found == kinds.end()) {
        std::string names;
        for (const auto& [name, kind] : kinds)
            names += (names.empty() ? "" : ", ") + name;
        throw CommandFailed("expected one of " + names);
    }
    return found->second;
}

/// "NAME a|b|c", from the names of the choices.
template <class Kind>
std::string Usage(std::string_view command, const Choices<Kind>& kinds) {
    std::string usage(command);
    for (const auto& [name, kind] : kinds)
        usage += (&name == &kinds.front().first ? " " : "|") + name;
    return usage;
}

/// The driver's names of the events, from the event table, in the order of their values.
template <class Kind>
Choices<Kind> EventChoices(Kind EventDescriptor::* kind) {
    Choices<Kind> choices;
    for (const EventDescriptor* event : EventTable::All())
        if (event->*kind != Kind::None && event->driverName)
            choices.emplace_back(event->driverName, event->*kind);
    std::ranges::sort(choices, {}, &std::pair<std::string, Kind>::second);
    return choices;
}

const Choices<EventScheduler::GameEvents> MAP_EVENTS = EventChoices(&EventDescriptor::mapEvent);
const Choices<ShortEventSchedular::ShortEvents> SHORT_EVENTS = EventChoices(&EventDescriptor::shortEvent);

/// The next map event to be drawn, whatever the rotation says.
void ForceEvent(Driver&, Arguments words) {
    EventScheduler::SetForcedEvent(Pick(MAP_EVENTS, words[0]));
}

/// Ends the short events and makes this one the next.
void ForceShortEvent(Driver&, Arguments words) {
    ShortEventSchedular::SetForcedEvent(Pick(SHORT_EVENTS, words[0]));
}

/// A rush of that boost at once, beside whatever else runs.
void StartRush(Driver&, Arguments words) {
    const auto rush = PowerUpRushManager::Instance();
    switch (Pick<int>({{"bomb", 0}, {"fireball", 1}, {"snake", 2}}, words[0])) {
    case 0: rush->StartBombRushForTesting(); break;
    case 1: rush->StartFireballRushForTesting(); break;
    default: rush->StartSnakeRushForTesting(); break;
    }
}

/// Starts happy hour or free booster with its intro, without asking the rotation.
void StartShortEvent(Driver&, Arguments words) {
    if (Pick<int>({{"happyhour", 0}, {"freebooster", 1}}, words[0]) == 0)
        HappyHourManager::Instance()->ShowEventStartPopUp();
    else
        FreeBoosterEventManager::Instance()->ShowEventStartPopUp();
}

/// The tester window's coin bonanza buttons: start a run at once, or pay some coins of it.
void Bonanza(Driver&, Arguments words) {
    if (Pick<int>({{"start", 0}, {"pay", 1}}, words[0]) == 0)
        CoinBonanzaManager::Instance()->ShowEventStartPopUp();
    else
        CoinBonanzaManager::Instance()->AddCoinsForTesting();
}

/// The tester window's gold pin: one more for a live build-o-clock run.
void AddGoldPins(Driver&, Arguments words) {
    const int pins = words.empty() ? 1 : static_cast<int>(words[0].AsNumber());
    for (int pin = 0; pin < pins; ++pin)
        BuildOClockManager::Instance()->IncrementTotalGoldPins();
}

/// The tester window's quest: show the active one, draw a new one, or fill its tasks to their targets.
void Quest(Driver&, Arguments words) {
    const auto quests = QelQuestManager::Instance();
    const int action = Pick<int>({{"show", 0}, {"new", 1}, {"finish", 2}}, words[0]);
    if (action == 1)
        quests->RefreshQuest();
    QelQuest& quest = quests->ActiveQuest();
    if (action == 2)
        for (auto& task : quest.tasks)
            task.counter = std::max(task.counter, task.endCounter);
    fmt::print("quest: {}\n  reward {}{}\n", quest.end.ToString("s"), quest.reward.ToString(),
               quest.IsAwarded ? ", awarded" : "");
    for (const auto& task : quest.tasks)
        fmt::print("  {}\n", task.ToString());
}

/// The tester's season switches: one season on, the others off.
void SwitchSeason(Driver&, Arguments words) {
    const int season =
        Pick<int>({{"regular", 0}, {"valentines", 1}, {"easter", 2}, {"halloween", 3}, {"xmas", 4}}, words[0]);
    AppConfig::TEST_VALENTINE = season == 1;
    AppConfig::TEST_EASTER = season == 2;
    AppConfig::TEST_HALLOWEEN = season == 3;
    AppConfig::TEST_XMAS = season == 4;
}

const std::string FORCE_EVENT = Usage("force-event", MAP_EVENTS);
const std::string FORCE_SHORT_EVENT = Usage("force-short-event", SHORT_EVENTS);

const Command COMMANDS[] = {
    {FORCE_EVENT, 1, 1, ForceEvent},
    {FORCE_SHORT_EVENT, 1, 1, ForceShortEvent},
    {"rush bomb|fireball|snake", 1, 1, StartRush},
    {"start-short-event happyhour|freebooster", 1, 1, StartShortEvent},
    {"bonanza start|pay", 1, 1, Bonanza},
    {"gold-pins [N]", 0, 1, AddGoldPins},
    {"quest show|new|finish", 1, 1, Quest},
    {"season regular|valentines|easter|halloween|xmas", 1, 1, SwitchSeason},
};

} // namespace
} // namespace zorbel::driver
