#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "story/lovetale/LoveTaleModel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace zorbel {

/// The love-tale story event: 36 hours to win 12 levels of a map of its own, in three stages that each end in a gift.
/// A lost level drops back to the stage's first level; after a run the tale stays away for 144 hours. It owns the run's
/// record and the flags that put the map and the levels into the tale.
class LoveTaleHandler : public QelSingleton<LoveTaleHandler> {
public:
    static constexpr const char* LT_DATA_KEY = "LoveTaleHandler.EventData";
    static constexpr int MIN_LEVEL_TO_UNLOCK = 41;
    static constexpr int TOTAL_LEVEL = LoveTaleModel::TOTAL_LEVEL;
    static constexpr int MAX_GROUPS_OF_LEVEL = 3;
    static constexpr const char* DEVIDE_SYMBOL = "/";
    static constexpr std::array<int, 3> loveTalePrices{50, 100, 200};
    using LevelSets = std::array<std::array<int, TOTAL_LEVEL>, MAX_GROUPS_OF_LEVEL>;
    /// The levels of each set, by love-tale level.
    static constexpr LevelSets LEVEL_SETS{{
        {29, 118, 79, 324, 273, 613, 532, 874, 819, 985, 914, 1081},
        {62, 157, 170, 259, 360, 569, 793, 649, 671, 795, 972, 993},
        {118, 242, 387, 279, 614, 705, 583, 717, 982, 1130, 1416, 1425},
    }};

    static inline bool lastLevelWon = false;
    static inline Event<> onInitilized, onEventClear, onStageClear, onGiftingStart, onGiftingEnd;
    /// Asks the map for the current level's play pop-up after so many seconds.
    static inline Event<float> onPlayPopupRequired;
    static inline Event<Vec2> onCharacterDestinationFound;

    /// The names of the handler's pending delayed calls, which go when it is destroyed.
    static constexpr const char* cacheLoveTaleInfo = "cacheLoveTaleInfo";
    static constexpr const char* cacheGiftAvailable = "cacheGiftAvailable";
    static constexpr const char* cacheLoveTaleFail = "cacheLoveTaleFail";

    LevelSets levels = LEVEL_SETS;
    std::optional<LoveTaleModel> loveTaleEventData;
    bool IsInitilized = false;
    /// The map must load again, as the tale's.
    bool isLevelLoadRequested = false;
    /// The map and the game scene are playing the event's levels.
    bool loveTaleInProgress = false;
    bool loveTaleLoadedByUser = false;
    bool playPopupEnable = false;
    bool giftigInProgress = false;
    /// The love-tale level (1 to 12) chosen in the play pop-up.
    int currentLevel = 1;
    int stageIndex = 0;
    std::string currentStage;
    int adTimeGap = 0;
    DateTime lastVideoSeenTime;

    void Save() override;
    void RefreshPause() override;

    static DateTime Now();
    bool IsEventUnlocked() const;
    bool IsEventLive() const;
    bool IsLoveTaleEventLive() const { return IsEventLive(); }
    bool IsEventCleared() const;
    bool IsEventFailed() const;
    bool IsRightTimeToStartTheEventAgain() const;
    bool IsEventUnlockedAndReadytoShowInforPopup() const;
    bool IsGiftAvailable() const { return loveTaleEventData && loveTaleEventData->IsGiftAvailable(); }
    bool IsRewardAvailable() const { return IsGiftAvailable(); }
    bool IsAllRewardGiven() const { return loveTaleEventData && loveTaleEventData->IsAllRewardGiven(); }
    bool IsEventHasData() const { return loveTaleEventData.has_value(); }
    bool IsEventEnded() const { return loveTaleEventData && loveTaleEventData->IsEventEnd; }
    bool IsIntroShown() const { return loveTaleEventData && loveTaleEventData->IsIntroShown; }
    int GetClearedLevelseCount() const { return loveTaleEventData ? loveTaleEventData->ClearedLevels() : 0; }
    int GetCurrerntLevel() const { return loveTaleEventData ? loveTaleEventData->currentLevelIndex : 0; }
    /// The index of the last milestone level reached, from which a lost run starts again.
    int GetNearestDropLevel() const { return loveTaleEventData ? loveTaleEventData->NearestDropLevel() : 0; }
    int GetStageIndex();
    int GetMappedIndex() const { return loveTaleEventData ? loveTaleEventData->MappedIndex() : 0; }
    static int GetMaxCountPerStage(int stage) { return stage == 0 ? 3 : stage == 1 ? 4 : 5; }
    TimeSpan GetRemainingTime() const;
    TimeSpan GetRemainingWaitingTime() const;
    /// The price of a restart: 50, 100, then 200.
    int GetPrice() const;
    bool IsAdsTimeCompleted() const;
    /// 0, 1 or 2, also for a stored round below 0.
    int GetActiveGroupIndex() const { return loveTaleEventData ? (loveTaleEventData->currentRound % 3 + 3) % 3 : 0; }
    const std::array<int, TOTAL_LEVEL>& GetLevelsForThisRound() const { return levels[GetActiveGroupIndex()]; }
    /// The game's level number of a love-tale level.
    int GetPlayingLevel(int levelNumber) const;
    std::string GetStage(int levelNumber);
    std::string GetLevelString() const;
    bool MapVisited() const { return loveTaleEventData && loveTaleEventData->IsMapVisted; }
    int GetVideoCounter() const { return loveTaleEventData ? loveTaleEventData->videoAdCounter : 0; }
    int GetPendingLifes() const {
        return loveTaleEventData ? std::clamp(loveTaleEventData->totalPendingLife, 0, 3) : 0;
    }
    int GetClearStagesCount() const { return loveTaleEventData ? loveTaleEventData->stagesClearedCount : -1; }
    int GetSavedStage() const { return stageIndex; }
    int GetLevel() const { return currentLevel; }
    std::array<int, LoveTaleModel::STAGES> GetRewardStages() const {
        return loveTaleEventData ? loveTaleEventData->rewardStages : std::array<int, LoveTaleModel::STAGES>{};
    }
    std::array<int, LoveTaleModel::STAGES> GetRewardMileStones() const {
        return loveTaleEventData ? loveTaleEventData->rewardMilestone : LoveTaleModel().rewardMilestone;
    }
    static int GetTotalClearedLevels() { return 0; }
    bool GiftingInProgress() const { return giftigInProgress; }
    bool IsLoveTaleEventInProgress() const { return loveTaleInProgress; }
    bool IsLevelLoadRequested() const { return isLevelLoadRequested; }
    /// The run's lives, which no flow spends or adds.
    void DeductOneLife() {
        if (loveTaleEventData)
            --loveTaleEventData->totalPendingLife;
    }
    void AddOneLife() {
        if (loveTaleEventData)
            ++loveTaleEventData->totalPendingLife;
    }

    void Initilize();
    /// Puts the three sets of levels in place.
    void FillLevels() { levels = LEVEL_SETS; }
    /// Whether the tale has taken over the map's pop-ups.
    bool InitializeLoveTales();
    void StartLoveTale();
    void AssigntimeData();
    void SetEventEnd();
    void ExitLoveTale();
    void SetMapRequest(bool requested) {
        isLevelLoadRequested = requested;
        loveTaleInProgress = true;
    }
    void MarkLevelComplete();
    // For the tester: clears the stage gifts and won levels; picks the set of levels and saves; wins the current level.
    void ResetRewardAndLevel();
    void UpdateSetForTesting(int set);
    void WinLevelFasterForTesting();
    void ResetCurrentActiveStage();
    void ResetAndRestart();
    /// A fresh run from level 1, bought or watched for.
    void ResetAndRestartEvent();
    void CheckForStageGift(float delay);
    void MarkMapVisited();
    void IncreaseVideoCounter();
    void SetNextAdTime();
    void SetCurrentLevel(int level);
    void SendLoveTalesLevelHitEvent(int balls, int score, const std::string& result, float duration);
    void SendLoveTalesEnteredEvent();

protected:
    void OnDestroy() override;

private:
    void OnGiftsAwarded();
    TimeSpan RunLength() const;
    TimeSpan WaitLength() const;
};

} // namespace zorbel
