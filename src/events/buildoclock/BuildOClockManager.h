#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/GiftReward.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The look of a run: a house that is built, or pins that are pressed into the map.
ENUM(BuildOClockThemeType, Building, Map);

/// One run of build-o-clock.
struct BuildOClockEvent {
    DateTime StartTime, EndTime;
    bool IsIntroShown = false;
    /// The run is over.
    bool IsEventEndNotified = false;
    int TotalGoldPinsCollected = 0;
    int TargetGoldPins = 25;
    /// Tiers 1 to 6, and whether each is claimed (or passed over).
    std::map<int, bool> RewardTaken;
    BuildOClockThemeType Theme = BuildOClockThemeType::Map;
    FIELDS(StartTime, EndTime, IsIntroShown, IsEventEndNotified, TotalGoldPinsCollected, TargetGoldPins, RewardTaken,
           Theme)

    BuildOClockEvent() = default;
    BuildOClockEvent(int durationMinutes, int targetPins, bool building);
    bool IsLive() const;
    void FinishEvent();
    TimeSpan TotalTimePassed() const;
    std::string ToString() const;
};

/// Build-o-clock: for a day every first-try win of the highest level earns a golden pin, and pins open six tiers of
/// rewards, claimed on the map. The run ends with its time or its last tier; the next may start three days later.
class BuildOClockManager : public QelSingleton<BuildOClockManager> {
public:
    static constexpr const char* PP_DATA_KEY = "BuildOClockManager.EventData";
    static constexpr const char* PP_NEXT_START_DATE = "BuildOClockManager.NextDateToStart";
    static constexpr int EVENT_TIME_IN_MINUTES = 1440;
    static constexpr int MAX_GOLD_PINS_TO_GET = 25;
    static constexpr int UnlockLevel = 101;
    static constexpr float MAX_PROGRESS_VALUE = 775;
    /// The pins that open each tier, from the first.
    static constexpr int TIER_PINS[] = {2, 6, 10, 15, 20, 25};

    std::optional<BuildOClockEvent> EventData;
    std::map<int, std::vector<GiftReward>> Rewards;
    DateTime nextBuildOClockTime;
    std::optional<int> notificationId;

    bool IsEventUnlocked() const;
    bool IsEventLive() const { return EventData && EventData->IsLive(); }
    bool CanShowIntro() const;
    bool IsRewardAvailable() const;
    bool CanStartEvent();
    TimeSpan CheckTimePendingForUpcomingEvent();
    std::vector<GiftReward> GetRewardInfo() const;
    bool IsAllRewardTaken() const;
    int GetCollectedRewardsCount() const;
    /// The bar's length of 775 for the pins.
    float GetProgressValue() const;
    /// The tier the pins have reached, 0 without a live run.
    int GetTotalLevelPlayedInSession() const;
    /// Until the run ends.
    TimeSpan GetRemainingTime() const;
    /// The same, for the map's button.
    TimeSpan GetTimeRemaining() const { return GetRemainingTime(); }
    static int GetEventDuration();
    bool IsBuildingTheme() const { return EventData && EventData->Theme == BuildOClockThemeType::Building; }
    /// The tier for the pins: 0 below 2, up to 6 from 25.
    int GetLevelGapCategory() const;
    // Queries that the game offers and does not ask.
    bool IsEndNotified() const { return EventData && EventData->IsEventEndNotified; }
    bool CanShowEventEndPopUp() const { return EventData && !EventData->IsEventEndNotified; }
    bool IsEventInProgress() const {
        return EventData && EventData->TotalGoldPinsCollected <= EventData->TargetGoldPins;
    }
    bool UserExceedsEventMaxLevel() const {
        return EventData && EventData->TotalGoldPinsCollected > EventData->TargetGoldPins;
    }
    int GetLevelGap() const { return EventData ? EventData->TotalGoldPinsCollected : 0; }

    /// The map's sequence: opens what the run calls for, and answers whether a window opened.
    bool ShowingAnyPopup();
    /// Starts a run when allowed and shows its opening window; answers whether a window opened.
    bool CheckValidPopBuildOClock();
    void IncrementTotalGoldPins();
    /// Marks the current tier and those below it claimed, and stores that.
    void MarkRewardTaken();
    /// Ends the run and arms the next.
    void FinishEvent();
    void CancelNotification();
    /// The reward window's chest opens by itself; there is nothing to open here.
    void OpenBox() {}

    void Init() override;
    void Save() override;

private:
    void SetupRewards();
};

} // namespace zorbel
