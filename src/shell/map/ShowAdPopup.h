#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Runs all that happens by itself when the map opens.
// TODO(shell): the sequence.
class ShowAdPopup : public QelSingletonScene<ShowAdPopup> {
public:
    int waitSeconds = 0;

    static bool CanMoveLevelIndicator() { return true; }
    Action SetUnlockingFunction(Action /*unlocking*/) { return {}; }
};

} // namespace zorbel
