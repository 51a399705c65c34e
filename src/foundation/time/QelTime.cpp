/*
 * Converts dates to and from Unix milliseconds, and reads either the real or the scaled game time.
 */
#include "foundation/time/QelTime.h"

#include "platform/scene/Time.h"

#include <cmath>

namespace zorbel {

float QelTime::getTime(bool timeScaleIndependent) {
    return static_cast<float>(timeScaleIndependent ? Time::Real() : Time::Scaled());
}

DateTime QelTime::FromUnixTime(double unixMs) {
    return DateTime::UnixEpoch().AddMilliseconds(unixMs);
}

double QelTime::ToUnixTime(DateTime date) {
    // Rounds to whole milliseconds, so any finer part of the date is lost.
    return std::nearbyint((date.ToUniversalTime() - DateTime::UnixEpoch()).TotalMilliseconds());
}

} // namespace zorbel
