#pragma once

#include "platform/scene/Ref.h"

namespace zorbel {

/// Logs the exception being handled as a failure, with the path of the object on whose behalf the code ran.
void ReportFailure(const Object* owner);

/// Calls game code. Whatever it throws is reported, and the caller goes on. `owner` may be null.
template <class Callback>
void Guarded(const Object* owner, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFailure(owner);
    }
}

} // namespace zorbel
