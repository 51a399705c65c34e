#pragma once

#include "foundation/QelSingleton.h"

#include <vector>

namespace zorbel {

/// Owns the game's time scale. Stops nest: each `StopTime` needs its own `StartTime`.
class TimeScalor : public QelSingleton<TimeScalor> {
public:
    /// The scale that was last applied here; 0 before the first.
    float CurrentTimeScale = 0;

    void StopTime();
    /// Brings back the scale from before the matching stop, or 1 when there was none.
    void StartTime();
    void SetTimeScale(float scale);

private:
    std::vector<float> prevTime;
};

} // namespace zorbel
