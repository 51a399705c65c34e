#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scenes.h"

#include <optional>
#include <vector>

namespace zorbel {

class MinionAnimation;
class SelectLevel;

/// One chase of the thief.
struct CatchTheThiefEventModel {
    DateTime StartTime, EndTime;
    bool IsIntroShown = false;
    bool IsRewardGiven = false;
    bool IsEndShown = false;
    /// The level he jumps from.
    int StartingLevel = 0;
    /// The level on which he sleeps, and is caught.
    int TargetLevel = 0;
    /// Once he is caught, the level from which a map visit may start the next chase.
    int NextEventStartingLevel = 0;
    bool IsReset = false;
    FIELDS(StartTime, EndTime, IsIntroShown, IsRewardGiven, IsEndShown, StartingLevel, TargetLevel,
           NextEventStartingLevel, IsReset)

    CatchTheThiefEventModel() = default;
    CatchTheThiefEventModel(int durationMinutes, int startingLevel, int targetLevel);
    bool IsLive() const;
    void FinishEvent();
    TimeSpan TotalTimePassed() const;
    /// The player has come half the way.
    bool IsHalfEventFinish() const;
    /// Moves the target that many levels on.
    void SetNextStartingLevel(int levels) { TargetLevel += levels; }
};

/// Catch the thief: he takes the player's treasure, jumps some levels up the map and sleeps there. Unlocking his level
/// in time catches him, and his box gives two of a boost; otherwise he slips away. It owns the chase, the thief's state
/// on the map, the map's sequences and the reward.
class CatchTheThiefController : public QelSingletonUpdater<CatchTheThiefController> {
public:
    MEMBER_ENUM(ThiefState, None, Idle, ReadyToJump, Caught, RunAway);

    static constexpr const char* PP_DATA_KEY = "CatchTheMinionController.EventData";
    static constexpr const char* PP_LVLS_PLAYED_IN_LAST_RUSH_KEY = "CatchTheMinionController.LevelsPlayedInLastRush";
    static constexpr const char* PP_NOTIFICATION_ID_KEY = "CatchTheMinionController.NotificationId";
    static constexpr const char* PP_HALF_EVENT_FINISH_NOTIFICATION_ID_KEY =
        "CatchTheMinionController.HalfEventFinishNotifyId";
    static constexpr int Total_Time_Minutes = 180;
    /// While the month's pass is bought.
    static constexpr int PASS_TIME_MINUTES = 240;
    /// Chases are at least and at most this long.
    static constexpr int SHORTEST_CHASE = 5, LONGEST_CHASE = 50;

    /// Raised when the thief's jump up the map begins.
    static inline Event<> EventStarted;

    std::optional<CatchTheThiefEventModel> EventData;
    ThiefState thiefState = ThiefState::None;
    MaybeRef<MinionAnimation> activeMinion;
    int notificationId = -1, halfEventFinishNotifyId = -1;
    bool IsEventRunning = false;

    bool IsEventLive() const { return EventData && EventData->IsLive(); }
    int GetTargetLevel() const { return EventData ? EventData->TargetLevel : -1; }
    int GetStartingLevel() const { return EventData ? EventData->StartingLevel : -1; }
    /// Until he wakes; the smallest span without a chase.
    TimeSpan GetRemainingTime() const;
    /// The same, for the views that count down.
    TimeSpan GetTimeRemaining() const { return GetRemainingTime(); }
    static int GetTotalTimeInSec() { return Total_Time_Minutes * 60; }
    int GetTotalLevelsCompleted() const;
    bool IsEventIntroShown() const { return IsEventLive() && EventData->IsIntroShown; }
    bool IsRewardGiven() const { return IsEventLive() && EventData->IsRewardGiven; }
    bool IsRewardReady() const { return thiefState == ThiefState::Caught; }
    bool CanClick() const { return IsEventLive() && thiefState == ThiefState::Idle; }
    /// Whether the visit will come to his jump up the map, which takes the map's bars away as it begins.
    bool IsJumpToCome() const { return thiefState == ThiefState::ReadyToJump; }
    /// The pictures that the figure of him on the map draws, made from the map's template of him; none without it.
    static std::vector<Sprite> FigureSprites();

    /// Starts a chase when the rotation allows it.
    bool StartEvent();
    /// The return to the map: plays what the thief's state calls for, and answers whether that took the turn.
    bool CanShowAnyPopUp();
    void ShowEventInfoPopUp();
    void ShowEventFailPopUp();
    void OpenBox();
    void GiveReward();
    void ThiefReachedTarget();
    void SetTimerOnEventStart();
    /// Ends the chase now, as its record's own end does.
    void FinishEvent() {
        if (EventData)
            EventData->FinishEvent();
    }

    void Init() override;
    void Save() override;

protected:
    void QelUpdate() override;

private:
    void StartCatchTheThiefEvent(bool recordExists);
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void OnPassPurchased();
    void SetStateOfThief();
    void ShowIdleThiefOnMap();
    void SpawnMinionAtIdlePosition(const Ref<SelectLevel>& button);
    void ShowEventStartSequence();
    void PlayThiefJumpAnimation(int level);
    void ShowThiefCaughtSequence();
    void PlayThiefCaughtAnimation();
    void ShowThiefMissSequence();
    void PlayThiefWakeupAnimationOnTarget();
    void ScheduleNotification();
    void CancelNotifications();
    /// The level's button, now or once its world is loaded.
    void WithButton(int level, std::function<void(Ref<SelectLevel>)> then);
};

} // namespace zorbel
