/*
 * Plain date and number arithmetic with no state of its own, used when a run is laid out, priced
 * and shown.
 */
#include "story/wager/WagerRules.h"

#include <algorithm>

namespace zorbel::WagerRules {

Window RunWindow(DateTime now) {
    const DateTime today = now.Date();
    const DateTime start = now.DayOfWeek() == DayOfWeek::Sunday ? today.AddDays(-1) : today;
    const DateTime end = start.AddDays(1) + TimeSpan(23, 59, 59);
    return {start, end};
}

int Stake(int earned) {
    return std::clamp(earned / 2, MIN_STAKE, MAX_STAKE);
}

bool MayStart(DateTime now, std::optional<DateTime> nextEventTime) {
    const DayOfWeek day = now.DayOfWeek();
    const bool weekend = day == DayOfWeek::Saturday || (day == DayOfWeek::Sunday && now.Hour() < LAST_SUNDAY_HOUR);
    return weekend && (!nextEventTime || *nextEventTime <= now);
}

float Progress(int currentLevel, int maxLevel) {
    if (currentLevel > maxLevel)
        return 1;
    // With five levels the last one stands at 4 / 6, so the bar is full only through the won case
    // above.
    return static_cast<float>(currentLevel - 1) / static_cast<float>(maxLevel + 1);
}

} // namespace zorbel::WagerRules
