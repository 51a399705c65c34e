#pragma once

#include "foundation/loop/QelUpdater.h"

#include <string>

namespace zorbel {

/// Counts down the love tale's run for whoever shows it, and ends the run when the time is up.
// TODO(story): the countdown. Until then no run is timed and neither event is raised.
class LoveTaleTimer : public QelUpdater {
public:
    /// The time left, as text.
    static inline Event<std::string> onTimerUpdate;
    static inline Event<> onTimerEnd;
};

} // namespace zorbel
