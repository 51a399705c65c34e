#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// The love-tale story event.
class LoveTaleHandler : public QelSingleton<LoveTaleHandler> {
public:
    /// The map and the game scene are playing the event's levels.
    bool loveTaleInProgress = false;

    // TODO(story): the event's record and runs, and the log line of a finished level.
    /// The index of the last milestone level reached, from which a lost run starts again.
    int GetNearestDropLevel() const { return 0; }
    void SendLoveTalesLevelHitEvent(int /*balls*/, int /*score*/, const std::string& /*result*/, float /*duration*/) {}
};

} // namespace zorbel
