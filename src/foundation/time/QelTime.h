#pragma once

#include "platform/core/DateTime.h"

namespace zorbel {

/// Time since the start, and dates as Unix milliseconds.
class QelTime {
public:
    static float getTime(bool timeScaleIndependent);
    static DateTime FromUnixTime(double unixMs);
    /// A date that is not UTC is taken as local time.
    static double ToUnixTime(DateTime date);
};

} // namespace zorbel
