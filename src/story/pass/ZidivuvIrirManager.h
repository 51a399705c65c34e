#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

namespace zorbel {

/// The player's record of one season.
struct PP_PlayerProgress {
    bool IsPassPurchased = false;
    bool IsEventEndNotified = false;
    bool IsEventEndNotifiedFree = false;
};

/// The monthly pass, with its free and its paid track.
// TODO(story): the season and its record. Until then no season runs.
class ZidivuvIrirManager : public QelSingleton<ZidivuvIrirManager> {
public:
    static constexpr int NO_ANIMATED_CHARACTER = 100;

    /// The last win added stars, which the map has yet to fly in.
    static inline bool PreviousLevelPassStarAdded = false;
    static inline int StarCountToAdd = 0;

    static inline Event<> OnEventStart, OnEventEnd, OnRewardCollected, OnTierChange;

    PP_PlayerProgress playerProgress;

    bool IsEventLive() const { return false; }
    bool IsEventStarted() const { return false; }
    bool IsEventEnded() const { return false; }
    bool IsPassPurchased() const { return playerProgress.IsPassPurchased; }
    /// Until the season ends.
    TimeSpan GetTimeRemaining() const { return {}; }
    int CurrentTier() const { return 0; }
    int GetStarsCollectedForCurrentTier() const { return 0; }
    int GetStarsTargetForCurrentTier() const { return 30; }
    /// A tier's reward waits to be collected.
    bool IsRewardAvailable() const { return false; }
    void AddStars(int /*level*/, int /*stars*/) {}

    bool IsAnimatedCharacterAvailbl() const { return false; }
    /// The id of the season's animated avatar.
    int GetAnimatedCharacter() const { return NO_ANIMATED_CHARACTER; }

    bool CanShowEventStartPopUp() const { return false; }
    bool CanShowEventEndPopUp() { return false; }
    void StartEvent(Ref<SceneObject> /*parent*/) {}
    void FinishEvent(Ref<SceneObject> /*parent*/) {}
    void ShowZidivuvIrirPurchasePopUp() {}
};

} // namespace zorbel
