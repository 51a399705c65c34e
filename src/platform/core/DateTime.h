#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

/// A signed length of time in ticks of 100 nanoseconds. The From... functions round to whole milliseconds, halves away
/// from zero. Days() to Milliseconds() are the span's fields; the Total... functions give all of it in one unit.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                seconds * TICKS_PER_SECOND) {}

    static constexpr TimeSpan Zero() { return {}; }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }
    /// All of it in whole seconds, cut towards zero, and held within an int: a notification waits an int of seconds,
    /// and a span to a far-off slot or to a date read from a damaged record can be longer.
    constexpr int WholeSeconds() const { return SaturateToInt(ticks / TICKS_PER_SECOND); }

    /// The span without its sign.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }

    /// "[-][d.]hh:mm:ss[.fffffff]", which is also the stored form.
    std::string ToString() const;
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A date and time of the Gregorian calendar, as ticks since 0001-01-01 00:00:00, with a kind that says which clock it
/// was read from. Comparing and subtracting ignore the kind. Arithmetic stops at the ends of the range (years 1 to
/// 9999), so "never", the default value, is safe to compute with. The present time comes from Clock.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    /// The constructors throw std::out_of_range for a date that does not exist.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static DateTime UnixEpoch();
    static constexpr bool IsValidTicks(std::int64_t ticks) { return ticks >= 0 && ticks <= MAX_TICKS; }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;
    zorbel::DayOfWeek DayOfWeek() const;
    /// Midnight at the start of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddTicks(std::int64_t amount) const;
    DateTime AddMilliseconds(double amount) const { return *this + TimeSpan::FromMilliseconds(amount); }
    DateTime AddSeconds(double amount) const { return *this + TimeSpan::FromSeconds(amount); }
    DateTime AddMinutes(double amount) const { return *this + TimeSpan::FromMinutes(amount); }
    DateTime AddHours(double amount) const { return *this + TimeSpan::FromHours(amount); }
    DateTime AddDays(double amount) const { return *this + TimeSpan::FromDays(amount); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int amount) const;
    DateTime AddYears(int amount) const { return AddMonths(amount * 12); }

    /// The same ticks under another kind.
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    /// Each takes a date of unspecified kind to be in the zone it converts from.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// `format` is "s" (2024-03-05T14:07:09), "u" (2024-03-05 14:07:09Z), "o" (the stored form), "d" (03/05/2024),
    /// empty (03/05/2024 14:07:09), or a pattern of yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff tt.
    std::string ToString(std::string_view format = {}) const;
    /// Reads ISO 8601 (a "Z" gives a UTC date, an offset a local one) and the default text form.
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

DECLARE_CODEC(TimeSpan);
DECLARE_CODEC(DateTime);

} // namespace zorbel
