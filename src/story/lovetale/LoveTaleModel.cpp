/*
 * Keeps the rules of one run as plain arithmetic on the stored fields; the current time is passed
 * in by the caller. Nearly everything follows from currentLevelIndex: a win moves it on by one, a
 * loss drops it to the last milestone, and the stage and the place inside it are derived from it.
 */
#include "story/lovetale/LoveTaleModel.h"

#include <algorithm>

namespace zorbel {

int LoveTaleModel::ClearedLevels() const {
    return static_cast<int>(std::ranges::count(levels, 1));
}

int LoveTaleModel::AvailableGift() const {
    // A gift is due only while the index stands exactly on its milestone: at 3 with
    // rewardStages[0] still 0 the answer is 0, at 4 it is -1.
    for (int stage = 0; stage < STAGES; ++stage)
        if (currentLevelIndex == rewardMilestone[stage] && rewardStages[stage] == 0)
            return stage;
    return -1;
}

bool LoveTaleModel::IsGiftAvailable() const {
    return AvailableGift() >= 0;
}

bool LoveTaleModel::IsAllRewardGiven() const {
    return std::ranges::all_of(rewardStages, [](int given) { return given == 1; });
}

int LoveTaleModel::NearestDropLevel() const {
    int drop = 0;
    for (const int milestone : rewardMilestone)
        if (milestone <= currentLevelIndex)
            drop = std::max(drop, milestone);
    return drop;
}

int LoveTaleModel::StageIndex() const {
    if (currentLevelIndex < rewardMilestone[0])
        return 0;
    return currentLevelIndex < rewardMilestone[1] ? 1 : 2;
}

int LoveTaleModel::MappedIndex() const {
    const int stage = StageIndex();
    // Index 5 lies in stage 1, so its place is 5 - 3 = 2. Once all 12 are won the stage stays 2
    // and the place is 5, one past its last level.
    return currentLevelIndex - (stage == 0 ? 0 : rewardMilestone[stage - 1]);
}

bool LoveTaleModel::MarkLevelComplete() {
    // A stored index out of the run wins nothing rather than writing outside it.
    if (currentLevelIndex < 0 || currentLevelIndex >= TOTAL_LEVEL)
        return false;
    levels[currentLevelIndex] = 1;
    ++currentLevelIndex;
    const int before = stagesClearedCount;
    // Milestones ascend, so the last match stands: going from 6 to 7 wins moves stagesClearedCount
    // from 0 to 1.
    for (int stage = 0; stage < STAGES; ++stage)
        if (currentLevelIndex >= rewardMilestone[stage])
            stagesClearedCount = stage;
    return stagesClearedCount != before;
}

void LoveTaleModel::ResetCurrentActiveStage() {
    currentLevelIndex = NearestDropLevel();
    // A loss at index 5 drops to 3 and clears entries 3 to 11; the wins before the milestone stay.
    for (int level = currentLevelIndex; level < TOTAL_LEVEL; ++level)
        levels[level] = 0;
}

void LoveTaleModel::ResetAndRestart(DateTime now, TimeSpan run, TimeSpan wait) {
    levels = {};
    rewardStages = {};
    currentLevelIndex = 0;
    currentRewardIndex = 0;
    StartTime = now;
    WaitTimeForNextAppearance = now + wait;
    EndTime = now + run;
    IsEventFailedShown = false;
    IsEventEnd = false;
    totalPendingLife = 3;
    ++numberOfToundWithoutClearing;
    videoAdCounter = 0;
    // A paid restart is a live run with nothing cleared yet, whatever the run it replaces had reached.
    IsEventStarted = true;
    stagesClearedCount = -1;
}

void LoveTaleModel::MarkRewardAsTaken() {
    if (currentRewardIndex < 0 || currentRewardIndex >= STAGES)
        return;
    rewardStages[currentRewardIndex] = 1;
    ++currentRewardIndex;
}

} // namespace zorbel
