/*
 * Checks calendar arithmetic, time zone conversion and the text forms of DateTime and TimeSpan.
 * Tests that depend on local time first set the zone through Clock, so the machine's own zone does
 * not decide the result. Results beyond the calendar or beyond an int stop at the nearest limit,
 * while malformed text throws.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace zorbel {

TEST(DateTime, CountsTicksFromTheFirstDayOfTheCalendar) {
    const DateTime date(2024, 2, 29, 14, 7, 9);
    // A tick is 100 nanoseconds: 738,944 whole days and 50,829 seconds, times ten million.
    EXPECT_EQ(date.Ticks(), 638'448'124'290'000'000);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(date.DayOfYear(), 60);
    // 2025 has no 29 February, so the day falls back to the 28th.
    EXPECT_EQ(date.AddYears(1).ToString("s"), "2025-02-28T14:07:09");
    EXPECT_EQ(date.AddMonths(-2).ToString("ddd d MMMM yy, h tt"), "Fri 29 December 23, 2 PM");
    // 1.5 milliseconds are rounded to 2, not cut to 1.
    EXPECT_EQ(date.AddSeconds(0.0015).Millisecond(), 2);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    // Tokyo is ahead of UTC, so converting the first moment of the calendar to UTC would land
    // before it.
    Clock::SetTimeZone("Asia/Tokyo");
    EXPECT_EQ(DateTime().AddHours(-4), DateTime::MinValue());
    EXPECT_EQ(DateTime().AddMonths(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e30).ToString("o"), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, ConvertsAcrossADaylightSavingChange) {
    Clock::SetTimeZone("Europe/Paris");
    // Paris skips from 02:00 to 03:00 at 01:00 UTC that day, so two instants an hour apart read
    // two hours apart locally.
    for (const auto& [utc, local] : {std::pair("2026-03-29T00:30:00Z", "2026-03-29T01:30:00+01:00"),
                                     std::pair("2026-03-29T01:30:00Z", "2026-03-29T03:30:00+02:00")}) {
        EXPECT_EQ(DateTime::TryParse(utc)->ToLocalTime().ToString("o"), local);
        EXPECT_EQ(DateTime::TryParse(local)->ToUniversalTime().ToString("o"), utc);
    }
}

TEST(DateTime, ReadsBackWhatItWritesAndNothingElse) {
    Clock::SetTimeZone("America/St_Johns");
    // The last text is local time in Newfoundland's winter offset, and its single tick must
    // survive the round trip.
    for (const char* text : {"0001-01-01T00:00:00", "2024-03-05T14:07:09.12Z", "2024-01-05T14:07:00.0000001-03:30"})
        EXPECT_EQ(ToValue(FromValue<DateTime>(text)).AsText(), text);
    for (const char* text : {"00:00:00", "-3.04:05:06.5000000"})
        EXPECT_EQ(ToValue(FromValue<TimeSpan>(text)).AsText(), text);
    for (const char* text :
         {"", "soon", "2024-13-01", "2024-03-05T25:00:00", "2024-03-05T10:00:00Zz", "99999999999-1-1"})
        EXPECT_THROW(FromValue<DateTime>(text), DataError) << text;
}

TEST(TimeSpan, GivesWholeSecondsWithinAnInt) {
    // The span from now to the far end of the calendar is far longer than an int of seconds.
    const TimeSpan farthest = DateTime::MaxValue() - DateTime(2026, 3, 5);
    // The second span is -1.5999999 seconds, which is cut towards zero, giving -1 and not -2.
    for (const auto& [span, seconds] :
         {std::pair(TimeSpan(1, 2, 3), 3723), std::pair(TimeSpan(-15'999'999), -1),
          std::pair(farthest, std::numeric_limits<int>::max()), std::pair(-farthest, std::numeric_limits<int>::min())})
        EXPECT_EQ(span.WholeSeconds(), seconds) << span.ToString();
}

} // namespace zorbel
