/*
 * Builds integer and date ranges, draws from the former and tests the latter against the device
 * clock.
 */
#include "foundation/time/Interval.h"

#include "foundation/QelLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace zorbel {

Interval::Interval(int start, int end) : start(start), end(end) {
    // With start 5 and end 3, Size is -2 and Contains is false for every value.
    if (end < start)
        QelLog::Error("Invalid interval: ({},{})", start, end);
}

// The order is checked after rounding: 2.4 to 1.6 becomes 2 to 2 and passes.
Interval::Interval(float start, float end) : Interval(RoundToInt(start), RoundToInt(end)) {}

int Interval::PickRandom() const {
    // The + 1 lets end itself be drawn: 1 to 3 asks for Range(1, 4).
    return Random::Range(start, end + 1);
}

DateInterval::DateInterval(DateTime start, DateTime end) : start(start), end(end) {
    if (end < start)
        QelLog::Error("Invalid interval: ({},{})", start.ToString(), end.ToString());
}

DateInterval::DateInterval(int startYear, int startMonth, int startDate, int endYear, int endMonth, int endDate)
    : DateInterval(DateTime(startYear, startMonth, startDate), DateTime(endYear, endMonth, endDate)) {}

bool DateInterval::IsLive() const {
    return Contains(Clock::Now());
}

} // namespace zorbel
