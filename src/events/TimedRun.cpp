/*
 * Tests the current UTC time against a half-open span, start included and end excluded, and
 * measures what is left.
 */
#include "events/TimedRun.h"

#include "foundation/time/UnbiasedTime.h"

namespace zorbel::TimedRun {

bool IsLive(DateTime start, DateTime end) {
    const DateTime now = UnbiasedTime::UtcNow();
    return now < end && now >= start;
}

TimeSpan Remaining(DateTime start, DateTime end) {
    return IsLive(start, end) ? end - UnbiasedTime::UtcNow() : TimeSpan::Zero();
}

} // namespace zorbel::TimedRun
