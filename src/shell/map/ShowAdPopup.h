#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Routine.h"

namespace zorbel {

/// Runs all that happens by itself when the map opens.
// TODO(shell): the sequence. Until then it flies in what the level earned, runs the first-time tours and frees the map.
class ShowAdPopup : public QelSingletonScene<ShowAdPopup> {
public:
    /// False while the sequence holds the map, true once the map is free.
    static inline Event<bool> AutoPopUpsFinish;

    int waitSeconds = 0;

    static bool CanMoveLevelIndicator() { return true; }
    Action SetUnlockingFunction(Action /*unlocking*/) { return {}; }

private:
    void OnStart() override;
    Routine Run();
};

} // namespace zorbel
