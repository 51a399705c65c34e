#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// A host for the routines of code that has no object of its own.
class QelCoroutineManager : public QelSingleton<QelCoroutineManager> {
public:
    /// Neither of these creates the host: without one they give an empty handle and false.
    static RoutineHandle StartCo(Routine routine);
    static bool StopCo(const RoutineHandle& handle);

    RoutineHandle _StartCo(Routine routine) { return StartRoutine(std::move(routine)); }
    bool _StopCo(const RoutineHandle& handle);
    /// Reaching this through `Instance` is what creates the host.
    void Initialize() {}

    void AppIsQuiting() override { StopAllRoutines(); }
};

} // namespace zorbel
