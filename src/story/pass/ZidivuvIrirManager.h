#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "story/pass/PassRules.h"

#include <optional>
#include <string>

namespace zorbel {

class Scene;
enum class LoadMode;

/// The monthly pass, with its free and its paid track. A season runs from the 2nd of each month to its last day for
/// players at level 61 or above; stars won in levels fill the target of the current tier, and each tier gives a free
/// and, once bought, a paid reward. Its record is renewed with every month.
class ZidivuvIrirManager : public QelSingleton<ZidivuvIrirManager> {
public:
    static constexpr const char* PP_PLAYER_PROGRESS_KEY = "ZidivuvIrirManager.PlayerProgress";
    static constexpr int NO_ANIMATED_CHARACTER = 100;
    static constexpr const char* ANALYTICS_CATEGORY = "ZidivuvIrir";

    /// The last win added stars, which the map has yet to fly in.
    static inline bool PreviousLevelPassStarAdded = false;
    /// The last win's new stars over the level's previous best.
    static inline int StarCountToAdd = 0;

    static inline Event<> OnEventStart, OnEventEnd, OnPassPurchased, OnRewardCollected;
    /// Carries the new current tier.
    static inline Event<int> OnTierChange;

    /// The day of the month on which a season begins.
    int EventStartDate = 2;
    /// The end pop-up is due.
    bool ShowEventEndPopUp = false;
    PP_PlayerProgress playerProgress;
    std::optional<int> notificationId;

    void Init() override;
    void Save() override;
    void SaveLocal();

    /// The pass's clock.
    static DateTime Now();
    bool IsEventLive() const;
    bool IsEventStarted() const { return IsEventLive() && playerProgress.IsEventStartNotified; }
    bool IsEventEnded() const {
        return IsEventLive() && playerProgress.IsEventEndNotified && playerProgress.IsEventEndNotifiedFree;
    }
    bool IsPassPurchased() const { return playerProgress.IsPassPurchased; }
    int CurrentTier() const { return playerProgress.CurrentTier; }
    int TotalTiers() const { return PassRules::TOTAL_TIERS; }
    /// The last day of this month.
    int EventEndDate() const;
    DateTime EventEndTime() const;
    /// Until the season ends.
    TimeSpan GetTimeRemaining() const { return EventEndTime() - Now(); }
    int GetStarsCollectedForCurrentTier() const { return playerProgress.TotalStarsCollected; }
    int GetStarsTargetForCurrentTier() const { return playerProgress.CurrentTierStarsTarget; }
    bool IsRewardReadyForCurrentTier() const {
        return playerProgress.TotalStarsCollected >= playerProgress.CurrentTierStarsTarget;
    }
    /// Whether the calendar lets a free player work on the current tier yet.
    bool IsCurrentTierReady() const;
    /// The midnight from which the tier is ready for a free player.
    DateTime GetDayFromTier(int tier) const;
    TimeSpan GetTimeRemainingForTierUnlock() const { return GetDayFromTier(CurrentTier()) - Now(); }
    bool IsFreeRewardCollectedForTier(int tier) const;
    bool IsPaidRewardCollectedForTier(int tier) const;
    /// A tier's reward waits to be collected.
    bool IsRewardAvailable() const;
    std::string GetEventName() const;
    /// The id of the season's animated avatar.
    int GetAnimatedCharacter() const { return PassRules::AnimatedCharacter(playerProgress.CurrentSeasonMonth); }
    bool IsAnimatedCharacterAvailbl() const;

    /// Counts a level's new stars; the level controller calls it when the count beats the level's best.
    void AddStars(int level, int stars);
    void CollectFreeReward(int tier);
    void CollectPaidReward(int tier);
    void UnlockNewTier();
    /// The next tier's star target from the latest tier times (see `PassRules::NextTarget`).
    int GetTargetStars();
    /// The store's award of the pass.
    void OnPassPurchaseSuccess();

    bool CanShowEventStartPopUp() const { return IsEventLive() && !playerProgress.IsEventStartNotified; }
    bool CanShowEventEndPopUp();
    void StartEvent(Ref<SceneObject> parent);
    void FinishEvent(Ref<SceneObject> parent);
    void ShowZidivuvIrirStartPopUp(Ref<SceneObject> parent);
    void ShowZidivuvIrirEndPopUp(Ref<SceneObject> parent);
    void ShowZidivuvIrirPurchasePopUp();
    void ScheduleZidivuvIrirNotification();
    void CancelNotification();
    void CheckForEventEndPopUp();
    void CheckForNewEvent();

private:
    void StartNewSeason(int month, DateTime endDate);
    std::string MonthLabel() const;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
};

} // namespace zorbel
