#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// The love-tale story event.
// TODO(story): the event's record and runs, and the log line of a finished level. Until then it never starts.
class LoveTaleHandler : public QelSingleton<LoveTaleHandler> {
public:
    static inline bool lastLevelWon = false;
    /// Asks the map for the current level's play pop-up after so many seconds.
    static inline Event<float> onPlayPopupRequired;

    /// The map and the game scene are playing the event's levels.
    bool loveTaleInProgress = false;
    /// The map must load again, as the tale's.
    bool isLevelLoadRequested = false;
    bool loveTaleLoadedByUser = false;
    bool giftigInProgress = false;

    /// A run has started, its introduction has been shown and it has not ended.
    bool IsEventLive() const { return false; }
    /// Whether the tale has taken over the map's pop-ups.
    bool InitializeLoveTales() { return false; }
    void SetMapRequest(bool requested) {
        isLevelLoadRequested = requested;
        loveTaleInProgress = true;
    }
    bool MapVisited() const { return false; }
    void MarkMapVisited() {}

    int GetCurrerntLevel() const { return 0; }
    /// The index of the last milestone level reached, from which a lost run starts again.
    int GetNearestDropLevel() const { return 0; }
    bool IsGiftAvailable() const { return false; }
    void MarkLevelComplete() {}
    void ResetCurrentActiveStage() {}
    void SendLoveTalesLevelHitEvent(int /*balls*/, int /*score*/, const std::string& /*result*/, float /*duration*/) {}
};

} // namespace zorbel
