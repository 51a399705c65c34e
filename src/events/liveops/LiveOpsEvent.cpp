// The live event (key rush, feeding frenzy or puzzle quest) as one of the timed events: its row of the event table.
#include "events/EventDescriptor.h"
#include "events/liveops/LiveOpsManager.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

// Both results are thrown away; the function exists to be passed to RewriteRecord below, which
// takes it as a template argument.
void AskOfRecord(LiveOpsModel& live) {
    (void)live.HasLiveEvent();
    (void)LiveOpsModel::GetFoodItemTargets(live.FeedingFrenzyStage);
}

constexpr EventTemplate POPUPS[] = {{QelAssetBundleManager::GAME_POPUP_BUNDLE_NAME, "LiveOpsPopup"},
                                    {QelAssetBundleManager::EVENT_POPUPS_BUNDLE_NAME, "FeedingFrenzyInfoPopUp"}};

} // namespace

// A const object at namespace scope is private to its source file by default; this extern
// declaration gives it external linkage, so that other sources can name it.
extern const EventDescriptor LIVE_OPS_EVENT;
// With constinit the row is complete before any dynamic initialisation runs, so start-up code
// elsewhere can read it. Each value must therefore be a constant expression, which is why the
// hooks are lambdas without captures.
constinit const EventDescriptor LIVE_OPS_EVENT{
    .name = "KeyRush",
    .mapEvent = EventScheduler::GameEvents::KeyRush,
    .rotation = EventRotation::Rare,
    .rotationPlace = 0,
    .isLive =
        [] {
            // Asked first, so that the manager is not touched while the switch is off.
            if (!LiveOpsManager::IsLiveOpsAvailable())
                return false;
            // An event that is on record but past its end answers false, and a running one of
            // whichever kind answers true.
            const auto& current = LiveOpsManager::Instance()->LiveEventsData.CurrentEvent;
            return current && current->IsLive();
        },
    .liveTestPlace = 1,
    .createManager = []() -> Component& { return *LiveOpsManager::Instance(); },
    .batch = {11, 1},
    .storedKey = LiveOpsManager::PP_LIVE_OPS_DATA_KEY,
    .soundRecord = R"({"KeysCollected":4,"KeyTarget":10,"CurrentEvent":{"Type":1,"StartTime":"2026-03-02T00:00:00Z",)"
                   R"("EndTime":"2026-03-05T00:00:00Z","IsIntroShown":true},"nextEventTime":"2026-03-06T00:00:00Z"})",
    .rewriteRecord = RewriteRecord<LiveOpsModel, AskOfRecord>,
    .mapButton = "SafeArea/LeftColumn/LiveEvent",
    .popups = POPUPS,
    .ratingName = EventRatingUI::EventName::KeyRush,
    .canRate = [] { return LiveOpsManager::Instance()->GetKeysCollected() >= 11; },
    .driverName = "live",
    .prizeReason = ReasonLabel::KeyRushReward,
};

} // namespace zorbel
