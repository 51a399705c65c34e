#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The race over twenty levels against four generated rivals.
// TODO(village): the race. Until then none starts.
class MultiplayerRaceManager : public QelSingleton<MultiplayerRaceManager> {
public:
    static constexpr int TotalPlayers = 5;
    static inline Event<> OnRaceStart, OnRaceDataRefresh;

    void CheckForNewRace() {}
    bool IsNewRacePopUpPending() const { return false; }
    bool IsRaceStarted() const { return false; }
    bool IsRaceEnded() const { return false; }
    int GetRaceEndLevel() const { return 0; }
    /// The player's place in the standings, from 1; last when not in them.
    int GetMyPositionInRace() const { return TotalPlayers; }
    void OnLevelWon() {}
    void OnRaceEnd() {}
};

} // namespace zorbel
