#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The race over twenty levels against four generated rivals.
// TODO(village): the race. Until then none starts.
class MultiplayerRaceManager : public QelSingleton<MultiplayerRaceManager> {
public:
    void CheckForNewRace() {}
    bool IsNewRacePopUpPending() const { return false; }
    bool IsRaceStarted() const { return false; }
    bool IsRaceEnded() const { return false; }
    int GetRaceEndLevel() const { return 0; }
    void OnLevelWon() {}
    void OnRaceEnd() {}
};

} // namespace zorbel
