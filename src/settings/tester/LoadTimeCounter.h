#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// A stopwatch for load times, which a developer starts and stops around what is measured.
class LoadTimeCounter : public QelSingletonSafe<LoadTimeCounter> {
public:
    /// Seconds since the app started, when `StartTime` was called.
    float start = 0;

    void StartTime();
    void StopTime();
};

} // namespace zorbel
