#pragma once

#include "events/liveops/LiveEventModel.h"

#include <map>
#include <optional>

namespace zorbel {

/// The stored state of the live events: the current event, possibly ended, and how far the player has come in it.
struct LiveOpsModel {
    /// Keys (key rush) or puzzle parts (puzzle quest) banked so far.
    int KeysCollected = 0;
    /// The goal of `KeysCollected`.
    int KeyTarget = 0;
    /// 1, 2 or 3: the dish being cooked.
    int FeedingFrenzyStage = 0;
    /// Food banked in this stage.
    int FeedingFrenzyItemsCollected = 0;
    std::map<LiveEvent, bool> EventRated{{LiveEvent::KeyRush, false}};
    std::optional<LiveEventModel> CurrentEvent;
    /// No new event may start before it.
    DateTime nextEventTime;
    FIELDS(KeysCollected, KeyTarget, FeedingFrenzyStage, FeedingFrenzyItemsCollected, EventRated, CurrentEvent,
           nextEventTime)

    /// The food of a stage: 4, 8 and 16 (2 in each while a tester asks for a quick frenzy).
    static int GetFoodItemTargets(int stage);
    bool HasLiveEvent() const { return CurrentEvent && CurrentEvent->IsLive(); }
    /// Takes the event unless one is live or the rest after the last has not passed, and sets its goal.
    void SetLiveEvent(const LiveEventModel& model);
    /// The next stage's dish, after the third the first again.
    void OnFrenzyFoodRewardCollected();
};

} // namespace zorbel
