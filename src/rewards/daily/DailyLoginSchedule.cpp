/*
 * Plain arithmetic on streak counts and times, with no state of its own.
 */
#include "rewards/daily/DailyLoginSchedule.h"

namespace zorbel::DailyLoginSchedule {
namespace {

constexpr int DAYS_IN_WEEK = 7, WEEK_VARIANTS = 3;
constexpr int READY_HOUR = 4;
constexpr double LEAST_WAIT_MINUTES = 720;

} // namespace

StreakDay WeekOf(int streak) {
    // Streak 15 gives 14 past days: day 1, variant 2. Streak 22 is back at variant 0.
    const int past = streak - 1;
    return {past % DAYS_IN_WEEK + 1, past / DAYS_IN_WEEK % WEEK_VARIANTS};
}

DateTime NextReadyTime(DateTime collectedAt) {
    // A collect at 20:00 would wait only 8 hours, so it is ready at 08:00 instead.
    const DateTime nextMorning = collectedAt.Date().AddDays(1) + TimeSpan(READY_HOUR, 0, 0);
    if (nextMorning - collectedAt < TimeSpan::FromMinutes(LEAST_WAIT_MINUTES))
        return collectedAt.AddMinutes(LEAST_WAIT_MINUTES);
    return nextMorning;
}

bool IsStreakBroken(int streak, int collectDay, int today) {
    return streak != 1 && today - collectDay > 1;
}

} // namespace zorbel::DailyLoginSchedule
