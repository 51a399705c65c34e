#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorbel {

/// One run of the wager. Member names are the stored names.
struct WagerEventData {
    DateTime StartTime;
    DateTime EndTime;
    /// The next run may start from then.
    DateTime NextEventTime;
    /// From 1; above `MaxLevel` when the whole series is won.
    int CurrentLevel = 0;
    int MaxLevel = 0;
    /// Those lost or abandoned, and the one being played.
    int Attempts = 0;
    int Multiplier = 0;
    int EntryCost = 0;
    /// The run's last pop-up has been closed: it is over for the player.
    bool EndPopupShown = false;
    bool IntroShowed = false;
    /// The stake is paid for the current series.
    bool Entered = false;
    /// Half a lost stake may still go to the piggy bank.
    bool PiggyCoinAvailable = false;
    FIELDS(StartTime, EndTime, NextEventTime, CurrentLevel, MaxLevel, Attempts, Multiplier, EntryCost, EndPopupShown,
           IntroShowed, Entered, PiggyCoinAvailable)

    WagerEventData() = default;
    /// A new run around `now`, of so many levels for so many times the stake.
    WagerEventData(DateTime now, int maxLevel, int multiplier, int entryCost);

    bool IsLive() const;
    bool IsWon() const { return CurrentLevel > MaxLevel; }
};

/// The weekend wager: on a Saturday, or a Sunday before 21:00, the player may stake coins on winning three levels in a
/// row for twice the stake, or five for four times. A lost level costs the stake and one of three attempts.
class WagerEventManager : public QelSingleton<WagerEventManager> {
public:
    static constexpr const char* PP_EVENT_DATA_KEY = "WagerEventManager.EventData";
    static constexpr const char* PP_LEVEL_SET_KEY = "WagerEventManager.LevelSetKey";
    static constexpr const char* PP_LEVEL_COMPLETED_KEY = "WagerEventManager.LevelCompleted";
    static constexpr int UNLOCK_LEVEL = 40;
    static constexpr int MAXATTEMPTS = 3;
    static constexpr int MULTIPLIERS[2] = {2, 4};
    static constexpr int MAXLEVELS[2] = {3, 5};
    /// The levels that a wager plays, in a shuffled order kept for good.
    static const std::vector<int> levelSet;

    /// The level in play is a wager level.
    static inline bool IsWagerLevel = false;

    std::vector<int> WagerLevels;
    std::optional<WagerEventData> EventData;
    std::optional<int> startNotificationId, almostOverNotificationId, endNotificationId;

    void Init() override;
    void Save() override;

    static DateTime Now();
    bool IsEventLive() const { return EventData && EventData->IsLive() && !EventData->EndPopupShown; }
    /// Until the run ends; zero without one.
    TimeSpan GetTimeRemaining() const { return EventData ? EventData->EndTime - Now() : TimeSpan(); }
    /// False while a wager level is being played, so that a start after a kill knows it was lost.
    static bool IsCompletedProperly();
    static void SetCompletedProperly(bool completed);

    bool CanStartEvent();
    void ShowEventStartPopUp();
    void ShowEventPopUp();
    void ShowEventInfoPopUp(std::function<void()> onClose);
    int EntryCost() const;
    void SetWagerLevels();
    /// The level number of the series' current place.
    int GetCurrentLevel();
    /// Pays the stake; false without the coins.
    bool Enter();
    /// Starts the current level of the series; false when the run has none to play.
    bool PlayLevel();
    void MarkLevelComplete();
    void MarkLevelLost();
    bool CanRate() const { return EventData && (EventData->Attempts > 2 || EventData->CurrentLevel > 2); }

    void ScheduleNotification();
    void ScheduleAlmostOverNotification();
    void ScheduleEndNotification();
    void CancelNotification(std::optional<int> id);
};

} // namespace zorbel
