/*
 * Starts and stops routines on one shared host, so that they do not depend on an object of the
 * caller's.
 */
#include "foundation/loop/QelCoroutineManager.h"

namespace zorbel {

COMPONENT(QelCoroutineManager);

RoutineHandle QelCoroutineManager::StartCo(Routine routine) {
    return HasInstance() ? Instance()->_StartCo(std::move(routine)) : RoutineHandle();
}

bool QelCoroutineManager::StopCo(const RoutineHandle& handle) {
    return HasInstance() && Instance()->_StopCo(handle);
}

bool QelCoroutineManager::_StopCo(const RoutineHandle& handle) {
    // A yes means that the handle was not empty, not that its routine was still running.
    if (!handle)
        return false;
    handle.Stop();
    return true;
}

} // namespace zorbel
