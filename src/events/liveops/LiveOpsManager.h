#pragma once

#include "events/liveops/LiveOpsModel.h"
#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"

#include <string>

namespace zorbel {

class Scene;
enum class LoadMode;

/// The live events that are played inside ordinary levels: key rush (keys open a treasure chest), feeding frenzy
/// (food cooks three dishes, one after another) and puzzle quest (six parts make a puzzle). One exists at a time, of a
/// kind drawn when it starts; it runs on the device's own clock. While it is live each level puts a few of its bubbles
/// on the board, and a won level banks those that were popped. The screens open the chest once the goal is met.
class LiveOpsManager : public QelSingletonUpdater<LiveOpsManager> {
public:
    static constexpr int KEYS_TARGET = 25;
    static constexpr int PUZZLE_PARTS = 6;
    /// Without the rotation, live events come only above this level.
    static constexpr int UnlockLevel = 110;
    static constexpr float MIN_EVENT_GAP_HOURS = 24.0f;
    static constexpr const char* PP_LIVE_OPS_DATA_KEY = "LiveOpsManager.Data";
    static constexpr const char* PP_KEY_PARTICIPATION = "LiveOpsManager.Participation";
    static constexpr const char* PP_KEY_NEW_EVENTS_ADDED = "LiveOpsManager.NewEventsAdded";
    static constexpr const char* PP_NextPuzzleLevel = "PP_LiveOpsManager.NextPuzzleLevel";
    /// The time left while no event is live.
    static constexpr TimeSpan NEGATIVE_TIMESPAN = TimeSpan(-TimeSpan::TICKS_PER_MINUTE);

    /// Banked progress changed outside a level.
    static inline Event<> ProgressUpdate;
    /// A live event has just run out while the game was running.
    static inline Event<> OnEventEnd;
    /// Tester switches: a quick frenzy of two food a stage; the puzzle's is read by nothing.
    static inline bool TestFrenzy = false, TestPuzzleQuest = false;

    LiveOpsModel LiveEventsData;
    /// Event bubbles placed in the level being played, and popped in it. Never stored.
    int KeysTargetForCurrentLevel = 0;
    int KeysCollectedInCurrentLevel = 0;

    // The clock and the switches

    /// The device's own local time, which the live events follow.
    static DateTime Now();
    static bool IsLiveOpsAvailable();
    /// The trusted clock is ready, so that the time left can be shown.
    static bool CanResetIceRush();
    bool IsParticipatingEvents() const;
    void SetParticipatingEvents(bool participating);
    void SetParticiation(bool participation) { SetParticipatingEvents(participation); }

    // The current event

    /// Whatever the player's participation, and whether or not it has ended; null while live ops are off.
    const LiveEventModel* GetCurrentLiveEvent() const;
    /// The same, and null also when the player does not take part.
    const LiveEventModel* GetCurrentEvent() const;
    LiveEvent GetCurrentLiveEventName() const;
    static bool IsCurrentEvent(LiveEvent eventType);
    /// Of that kind, ended or not.
    bool IsKeyRushLive() const { return IsOfType(LiveEvent::KeyRush); }
    bool IsFeedingFrenzyLive() const { return IsOfType(LiveEvent::FeedingFrenzy); }
    bool IsPuzzleQuestLive() const { return IsOfType(LiveEvent::PuzzleQuest); }
    /// Until the current event ends; negative while none is live.
    TimeSpan GetCurrentEventRemainingTime() const;
    std::string GetEventId() const;
    bool IsCurrentEventRated() const;
    void SetCurrentEventRating(bool isRated);

    // Progress

    int KeyTarget() const { return LiveEventsData.KeyTarget; }
    int GetKeysCollected() const;
    int GetFrenzyFoodItemsCollected() const;
    int GetFrenzyFoodItemsTarget() const;
    int GetLevelForPuzzle() const;
    bool IsKeyChestAvailable() const;
    bool IsFrenzyChestAvailable() const;
    void IncrementKeyTarget() { LiveEventsData.KeyTarget += KEYS_TARGET; }
    void ResetPuzzleTarget() { LiveEventsData.KeyTarget = PUZZLE_PARTS; }
    /// Levels between two puzzle parts.
    static int LevelGap();

    // Pictures

    Sprite GetFrenzyFinalDishSprite() const;
    Sprite GetFrenzyDIshItemsSprite() const;
    Sprite GetFrenzyFoodBubbleSprite() const;
    Sprite GetPuzzlePartBubbleSprite(int index) const;

    // Level hooks

    void LevelStarted();
    void IncrementKeys();
    void IncrementFrenzyFoodItems();
    void AddKeysForCurrentLevel();
    void AddFrenzyFoodOfCurrentLevel();
    void ResetKeysCollectedForCurrentLevel() { KeysCollectedInCurrentLevel = 0; }
    int GetKeysTargetForCurrentLevel() const { return KeysTargetForCurrentLevel; }
    int GetKeysCollectedForCurrentLevel() const { return KeysCollectedInCurrentLevel; }
    int GetFrenzyFoodTargetForCurrentLevel() const { return KeysTargetForCurrentLevel; }

    // Chests. Each stores the model before its caller hands the reward over.

    /// After a key-rush chest the next one needs 25 more keys; a puzzle's ends the event.
    void ResetKeyRush();
    /// After a frenzy chest, the next dish.
    void ResetFrenzyFoodEvent();

    // Life cycle

    void Init() override;
    void Save() override;
    void RefreshPause() override;
    /// Forgets everything, as on a first start.
    void Reset();
    void CheckForLiveEvent();

    // Tester switches: an event of that kind at once, beside the rotation.

    void SetTestKeyRushEvent();
    void SetTestFeedingFrenzyEvent();
    void SetTestPuzzleQuestEvent();

protected:
    void QelUpdate() override;

private:
    bool IsOfType(LiveEvent type) const;
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
    void GenerateLiveEvent();
    void SetTestEvent(LiveEvent type, float hours);
    void SetNextLevelForPuzzle();

    bool eventActive = false;
};

} // namespace zorbel
