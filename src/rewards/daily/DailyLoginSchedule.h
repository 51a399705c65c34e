#pragma once

#include "platform/core/DateTime.h"

namespace zorbel {

/// When the daily login calendar is ready again, and which day of which week a streak has reached. All times are UTC.
namespace DailyLoginSchedule {

/// The streak day that the next collect pays, counted from 1, as a day of the week and one of three week variants.
struct StreakDay {
    int dayOfWeek; ///< 1 to 7
    int variant;   ///< 0 to 2
};
StreakDay WeekOf(int streak);

/// 04:00 of the next calendar day, but never sooner than 12 hours after the collect.
DateTime NextReadyTime(DateTime collectedAt);

/// A whole calendar day went by without a collect; the first day has nothing to break.
bool IsStreakBroken(int streak, int collectDay, int today);

} // namespace DailyLoginSchedule
} // namespace zorbel
