#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

namespace zorbel {

/// A range of integers that includes both ends. Ends in the wrong order are logged and kept.
struct Interval {
    int start = 0;
    int end = 0;
    FIELDS(start, end)

    Interval() = default;
    Interval(int start, int end);
    Interval(float start, float end);

    int Size() const { return end - start; }
    bool Contains(int value) const { return start <= value && value <= end; }
    int PickRandom() const;
};

/// A range of dates that includes both ends.
struct DateInterval {
    DateTime start;
    DateTime end;
    FIELDS(start, end)

    DateInterval() = default;
    DateInterval(DateTime start, DateTime end);
    /// Ends at the first instant of the last day.
    DateInterval(int startYear, int startMonth, int startDate, int endYear, int endMonth, int endDate);

    bool Contains(DateTime value) const { return start <= value && value <= end; }
    /// Goes by the device's local time, not by the trusted clock.
    bool IsLive() const;
};

} // namespace zorbel
