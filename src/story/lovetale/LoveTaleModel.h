#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <array>

namespace zorbel {

/// One run of the love tale: which of its 12 levels are won, which stage gifts are given, and its times. Member names
/// are the stored names. The rules of a run are its own operations, on plain values.
struct LoveTaleModel {
    static constexpr int TOTAL_LEVEL = 12;
    static constexpr int STAGES = 3;
    static constexpr int RUN_HOURS = 36;
    static constexpr int WAIT_HOURS = 144;

    /// 1 where the level is won in this run.
    std::array<int, TOTAL_LEVEL> levels{};
    /// 1 where the stage's gift has been given.
    std::array<int, STAGES> rewardStages{};
    /// The count of won levels that completes each stage.
    std::array<int, STAGES> rewardMilestone{3, 7, 12};
    /// The last completed stage, -1 for none.
    int stagesClearedCount = -1;
    /// The next level to win; 12 once all are won.
    int currentLevelIndex = 0;
    int currentRewardIndex = 0;
    int totalPendingLife = 3;
    /// The level set is this modulo 3.
    int currentRound = 0;
    /// Restarts within the event window, which make the next one dearer.
    int numberOfToundWithoutClearing = 0;
    int videoAdCounter = 0;
    bool IsIntroShown = false;
    bool IsEventFailedShown = false;
    bool IsMapVisted = false;
    bool IsEventEnd = false;
    bool IsEventStarted = false;
    DateTime StartTime;
    DateTime EndTime;
    DateTime WaitTimeForNextAppearance;
    FIELDS(levels, rewardStages, rewardMilestone, stagesClearedCount, currentLevelIndex, currentRewardIndex,
           totalPendingLife, currentRound, numberOfToundWithoutClearing, videoAdCounter, IsIntroShown,
           IsEventFailedShown, IsMapVisted, IsEventEnd, IsEventStarted, StartTime, EndTime, WaitTimeForNextAppearance)

    int ClearedLevels() const;
    /// A stage is complete and its gift not yet given.
    bool IsGiftAvailable() const;
    /// The first such stage, or -1.
    int AvailableGift() const;
    bool IsAllRewardGiven() const;
    /// The level from which a lost level starts again: the last milestone reached, else the first.
    int NearestDropLevel() const;
    /// 0, 1 or 2 for the stage of the next level.
    int StageIndex() const;
    /// The place of the next level inside its stage.
    int MappedIndex() const;

    /// Wins the next level; answers whether that completed a stage.
    bool MarkLevelComplete();
    /// A lost level takes the run back to its last milestone.
    void ResetCurrentActiveStage();
    /// A fresh run from level 1, bought or watched for.
    void ResetAndRestart(DateTime now, TimeSpan run, TimeSpan wait);
    void MarkRewardAsTaken();
};

} // namespace zorbel
