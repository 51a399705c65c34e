// The tester's switches of the live event: one of each kind at once, its progress moved on, and what it holds.
#include "driver/Driver.h"
#include "events/liveops/LiveOpsManager.h"

#include <map>
#include <string>

namespace zorbel::driver {
namespace {

using Arguments = Command::Arguments;

/// The tester window's three buttons: an event of that kind, beside the rotation.
void StartLiveEvent(LiveOpsManager& liveOps, const std::string& kind) {
    if (kind == "keyrush")
        liveOps.SetTestKeyRushEvent();
    else if (kind == "frenzy")
        liveOps.SetTestFeedingFrenzyEvent();
    else if (kind == "puzzle")
        liveOps.SetTestPuzzleQuestEvent();
    else
        throw CommandFailed("expected keyrush, frenzy, puzzle, bank N or show");
}

/// Banks N more keys, parts or food, as if won in levels, and stores them.
void Bank(LiveOpsManager& liveOps, int items) {
    auto& model = liveOps.LiveEventsData;
    if (liveOps.IsFeedingFrenzyLive())
        model.FeedingFrenzyItemsCollected += items;
    else
        model.KeysCollected += items;
    liveOps.Save();
    LiveOpsManager::ProgressUpdate.Raise();
}

void Show(const LiveOpsManager& liveOps) {
    const auto& model = liveOps.LiveEventsData;
    if (!model.CurrentEvent) {
        fmt::print("live event: none\n");
        return;
    }
    const auto& event = *model.CurrentEvent;
    fmt::print("live event: {} {} to {}{}\n", EnumName(event.Type), event.StartTime.ToString("s"),
               event.EndTime.ToString("s"), event.IsLive() ? ", live" : ", ended");
    if (event.Type == LiveEvent::FeedingFrenzy)
        fmt::print("  stage {}: {}/{} food\n", model.FeedingFrenzyStage, model.FeedingFrenzyItemsCollected,
                   liveOps.GetFrenzyFoodItemsTarget());
    else
        fmt::print("  {}/{}\n", model.KeysCollected, model.KeyTarget);
    fmt::print("  this level: {} of {}\n", liveOps.KeysCollectedInCurrentLevel, liveOps.KeysTargetForCurrentLevel);
}

void LiveEventCommand(Driver&, Arguments words) {
    const auto liveOps = LiveOpsManager::Instance();
    const std::string& action = words[0].text;
    if (action == "show")
        Show(*liveOps);
    else if (action == "bank")
        Bank(*liveOps, words.size() > 1 ? static_cast<int>(words[1].AsNumber()) : 1);
    else
        StartLiveEvent(*liveOps, action);
}

const Command COMMANDS[] = {
    {"live-event keyrush|frenzy|puzzle|bank N|show", 1, 2, LiveEventCommand},
};

} // namespace
} // namespace zorbel::driver
