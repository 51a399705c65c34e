/*
 * Decides whether a new event may be stored and moves the feeding frenzy through its stages.
 * SetLiveEvent first passes two gates, then resets the progress of the new kind, and last stores
 * the event with the earliest start of the one after it. Key rush and puzzle quest share one
 * counter and goal, while the frenzy keeps a stage and a count.
 */
#include "events/liveops/LiveOpsModel.h"

#include "events/liveops/FeedFrenzyConstants.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "settings/tester/QelTesterTool.h"

namespace zorbel {

namespace {

constexpr int LAST_STAGE = 3;
/// Every stage of a quick frenzy that a tester asks for.
constexpr int TEST_STAGE_TARGET = 2;

} // namespace

int LiveOpsModel::GetFoodItemTargets(int stage) {
    if (LiveOpsManager::TestFrenzy && QelTesterTool::HasInstance() && QelTesterTool::Instance()->IsDebugOnForTester())
        return TEST_STAGE_TARGET;
    // Any stage other than 2 or 3 gets the first target, including the 0 of a model that has had
    // no frenzy yet.
    switch (stage) {
    case 3: return FeedFrenzyConstants::STAGE3_TARGET;
    case 2: return FeedFrenzyConstants::STAGE2_TARGET;
    default: return FeedFrenzyConstants::STAGE1_TARGET;
    }
}

void LiveOpsModel::SetLiveEvent(const LiveEventModel& model) {
    if (HasLiveEvent()) {
        QelLog::Error("Overriding Live Event: " + QelJsonConvert::Serialize(*CurrentEvent) + " -> " +
                      QelJsonConvert::Serialize(model));
        return;
    }
    // A positive wait means that the rest is still running. An event that ended at noon holds back
    // the next one until noon a day later.
    const double wait = (nextEventTime - LiveOpsManager::Now()).TotalMinutes();
    if (wait > 0) {
        QelLog::Warn(fmt::format("Too early to set next live event now, wait for : {}", wait));
        return;
    }
    switch (model.Type) {
    case LiveEvent::PuzzleQuest:
        KeysCollected = 0;
        KeyTarget = LiveOpsManager::PUZZLE_PARTS;
        break;
    case LiveEvent::FeedingFrenzy:
        FeedingFrenzyStage = 1;
        FeedingFrenzyItemsCollected = 0;
        break;
    case LiveEvent::KeyRush:
        KeysCollected = 0;
        KeyTarget = LiveOpsManager::KEYS_TARGET;
        break;
    case LiveEvent::None: break;
    }
    CurrentEvent = model;
    nextEventTime = model.EndTime.AddHours(LiveOpsManager::MIN_EVENT_GAP_HOURS);
}

void LiveOpsModel::OnFrenzyFoodRewardCollected() {
    // Stages run 1, 2, 3, 1. The count restarts at 0, so food beyond the goal is not carried over.
    FeedingFrenzyStage = FeedingFrenzyStage >= LAST_STAGE ? 1 : FeedingFrenzyStage + 1;
    FeedingFrenzyItemsCollected = 0;
}

} // namespace zorbel
