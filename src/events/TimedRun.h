#pragma once

#include "platform/core/DateTime.h"

namespace zorbel::TimedRun {

/// The rules of a run on the trusted clock: live from its start until its end. It is live at once, in the frame that
/// makes it, so that the pop-up and the tag that announce it find it running.
bool IsLive(DateTime start, DateTime end);
/// Until the end while live; zero otherwise.
TimeSpan Remaining(DateTime start, DateTime end);

} // namespace zorbel::TimedRun
