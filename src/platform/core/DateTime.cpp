/*
 * Implements spans and dates as 64-bit counts of 100-nanosecond ticks, with std::chrono doing the
 * calendar arithmetic. Dates are split into year, month and day on demand, and sums go through
 * AddTicks, which stops at the ends of the range. Both TryParse functions read through a Scanner
 * that remembers any failure, so they test for success once, at the end, before building a result.
 * The codecs store the text forms and read them back with TryParse.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Clock.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace zorbel {
namespace {

// Ticks count from the year 1 and std::chrono's days from 1970; this is the distance between the
// two.
constexpr int DAYS_BEFORE_1970 = 719'162;
constexpr int MAX_YEAR = 9999;
// A tick is a ten-millionth of a second, so seven digits express it exactly.
constexpr int FRACTION_DIGITS = 7;

constexpr std::string_view MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// Turns an amount of some unit into ticks by way of milliseconds: 1.5 seconds is 1.5 * 1000 = 1500
// milliseconds, or 15,000,000 ticks.
TimeSpan Scaled(double amount, std::int64_t ticksPerUnit) {
    // No span is longer than the whole calendar, which keeps every sum of a date and a span within 64 bits.
    constexpr std::int64_t LONGEST_MILLISECONDS = DateTime::MAX_TICKS / TimeSpan::TICKS_PER_MILLISECOND + 1;
    constexpr auto LIMIT = static_cast<double>(LONGEST_MILLISECONDS);
    // Every unit is a whole number of milliseconds, and a span is rounded to one.
    const std::int64_t millisecondsPerUnit = ticksPerUnit / TimeSpan::TICKS_PER_MILLISECOND;
    const double milliseconds = amount * static_cast<double>(millisecondsPerUnit);
    // std::clamp would let a NaN through, and std::llround has no defined result for one, so it
    // becomes a zero span.
    if (std::isnan(milliseconds))
        return {};
    // The clamp has to come before the rounding, because an infinite or huge value does not fit
    // the integer that std::llround returns.
    return TimeSpan(std::llround(std::clamp(milliseconds, -LIMIT, LIMIT)) * TimeSpan::TICKS_PER_MILLISECOND);
}

std::chrono::year_month_day Calendar(std::int64_t ticks) {
    // Whole days only; the time of day falls away in the division. Tick 0 gives day -719,162,
    // which is 0001-01-01.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

bool IsTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

bool IsDay(int year, int month, int day) {
    // The month is checked before DaysInMonth is called, as that throws for a month outside 1 to
    // 12.
    return year >= 1 && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

/// Takes the pieces of a date's text from the left. Once something required is missing it stays failed.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Accept(char character) {
        if (!rest.starts_with(character))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char character) { failed |= !Accept(character); }

    // Seven digits fit an int, and 9,999,999 days still fit in 64 bits of ticks. After a failure
    // it returns 0 without calling std::stoi, which would throw on an empty text.
    int Number() {
        constexpr std::size_t MAX_DIGITS = 7;
        const std::string_view digits = Digits();
        failed |= digits.size() > MAX_DIGITS;
        return failed ? 0 : std::stoi(std::string(digits));
    }

    /// "hh:mm[:ss[.fffffff]]", after its hours.
    TimeSpan TimeAfter(int hours) {
        Expect(':');
        const int minutes = Number();
        const int seconds = Accept(':') ? Number() : 0;
        // The hour must be below 24 here too, so a span of a day or more needs its days written in
        // front: "1.02:00", not "26:00".
        failed |= !IsTimeOfDay(hours, minutes, seconds);
        std::string fraction(Accept('.') ? Digits() : "");
        // Zeros fill the right side and digits past the seventh are dropped: ".5" becomes
        // "5000000", half a second in ticks.
        fraction.resize(FRACTION_DIGITS, '0');
        return TimeSpan(hours, minutes, seconds) + TimeSpan(std::stoll(fraction));
    }

    // Text left over after the last piece counts as a failure too.
    bool Succeeded() const { return !failed && rest.empty(); }

private:
    // Takes the longest run of digits, up to the end if nothing else follows, and fails if there
    // is none.
    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        failed |= digits.empty();
        return digits;
    }

    std::string_view rest;
    bool failed = false;
};

// Writes the stored form, whose ending tells the kind: "Z" for UTC, an offset for local time,
// nothing for unspecified.
std::string RoundTripText(DateTime date) {
    std::string text = date.ToString("s");
    if (const std::int64_t fraction = date.Ticks() % TimeSpan::TICKS_PER_SECOND) {
        text += fmt::format(".{:07}", fraction);
        // Half a second is first ".5000000" and then ".5". The fraction is not zero here, so at
        // least one digit stays after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (date.Kind() == DateTimeKind::Utc)
        text += 'Z';
    if (date.Kind() == DateTimeKind::Local) {
        const TimeSpan offset = Clock::UtcOffset(date.ToUniversalTime());
        // The sign is written apart and the fields are taken from the duration, since those of a
        // negative span are negative themselves: five and a half hours behind UTC is "-05:30".
        text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', offset.Duration().Hours(),
                            offset.Duration().Minutes());
    }
    return text;
}

/// The text of one run of a pattern's letter, such as "MM".
std::string PatternField(DateTime date, char letter, int count) {
    // Pads with zeros to the length of the run: in March "M" gives "3" and "MM" gives "03".
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, count); };
    // A run of three letters gives the first three of the name and a longer one the whole name:
    // "Mar", "March".
    const auto name = [&](std::string_view whole) { return std::string(count == 3 ? whole.substr(0, 3) : whole); };
    switch (letter) {
    case 'y': return number(count <= 2 ? date.Year() % 100 : date.Year());
    case 'M': return count <= 2 ? number(date.Month()) : name(MONTH_NAMES[date.Month() - 1]);
    case 'd': return count <= 2 ? number(date.Day()) : name(EnumName(date.DayOfWeek()));
    case 'H': return number(date.Hour());
    // Maps 0 to 23 onto 12, 1, ... 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 +
    // 1 = 1.
    case 'h': return number((date.Hour() + 11) % 12 + 1);
    case 'm': return number(date.Minute());
    case 's': return number(date.Second());
    // Cuts the fraction without rounding: 1,239,999 ticks under "fff" give "123".
    case 'f': return fmt::format("{:07}", date.Ticks() % TimeSpan::TICKS_PER_SECOND).substr(0, count);
    case 't': return date.Hour() < 12 ? "AM" : "PM";
    // Other characters stand for themselves, which is how the separators and the "T" and "Z" of
    // the named patterns get through.
    default: return std::string(count, letter);
    }
}

// Reads the value as text and leaves the parsing to T's own TryParse. Text that it refuses ends in
// a DataError that quotes it.
template <class T>
T ReadParsed(const Value& value, std::string_view what) {
    std::string text;
    FromValue(value, text);
    if (const auto parsed = T::TryParse(text))
        return *parsed;
    throw DataError(fmt::format("\"{}\" is not a {}", text, what));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TICKS_PER_MILLISECOND);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TICKS_PER_SECOND);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TICKS_PER_MINUTE);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TICKS_PER_HOUR);
}
TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TICKS_PER_DAY);
}

std::string TimeSpan::ToString() const {
    // The fields are taken without the sign, or each would carry its own minus: minus 90 minutes
    // is "-01:30:00".
    const TimeSpan length = Duration();
    std::string text = ticks < 0 ? "-" : "";
    if (length.Days() > 0)
        text += fmt::format("{}.", length.Days());
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (const std::int64_t fraction = length.ticks % TICKS_PER_SECOND)
        text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Accept('-');
    int hours = scanner.Number();
    // The first number turns out to be days if a point follows. In "1.02:00:00" the exchange hands
    // the 1 to `days` and puts the 2 in `hours`.
    const int days = scanner.Accept('.') ? std::exchange(hours, scanner.Number()) : 0;
    const TimeSpan time = scanner.TimeAfter(hours);
    if (!scanner.Succeeded())
        return std::nullopt;
    const TimeSpan length = TimeSpan(days, 0, 0, 0) + time;
    // The sign covers the days and the time together, so it is applied last.
    return negative ? -length : length;
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (!IsValidTicks(ticks))
        throw std::out_of_range(fmt::format("{} ticks are outside the range of dates", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    if (!IsDay(year, month, day) || !IsTimeOfDay(hour, minute, second))
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    const std::chrono::sys_days days = std::chrono::year(year) / month / day;
    // The days are counted from 1970 and moved to the year 1, the reverse of what Calendar does.
    ticks =
        TimeSpan(static_cast<int>(days.time_since_epoch().count()) + DAYS_BEFORE_1970, hour, minute, second).Ticks();
}

DateTime DateTime::UnixEpoch() {
    return DateTime(DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return std::chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw std::out_of_range(fmt::format("There is no month {}", month));
    // `last` stands for the month's final day, so February gives 29 in 2024 and 28 in 2023.
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day()));
}
int DateTime::DayOfYear() const {
    // Days() drops the time of day, and the 1 makes January 1 day 1 instead of day 0.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The calendar begins on a Monday.
    return static_cast<zorbel::DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t amount) const {
    // The amount is cut to what is left on either side, so the sum can't overflow and the
    // constructor never throws here. A day before the first date is still the first date.
    return DateTime(ticks + std::clamp(amount, -ticks, MAX_TICKS - ticks), kind);
}

DateTime DateTime::AddMonths(int amount) const {
    // Counts months from year 0, so year and month come back by division. January 31, 2024 plus
    // one month is 24,289, which gives year 2024 and remainder 1, February, where the day is cut
    // to 29.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + amount;
    // Fewer than 12 months would be year 0, which the calendar does not have.
    if (months < 12)
        return MinValue().WithKind(kind);
    if (months / 12 > MAX_YEAR)
        return MaxValue().WithKind(kind);
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : (*this + Clock::UtcOffset(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the moment that is sought, so a first guess picks the side of a daylight-saving change.
    const DateTime guess = *this - Clock::UtcOffset(*this);
    // Say the offset falls from +2 to +1 at 01:00 UTC. Local 01:30 read as UTC gives +1 and the
    // guess 00:30; there +2 still holds, so the result is 23:30 of the day before.
    return (*this - Clock::UtcOffset(guess)).WithKind(DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
    // This form can't be a pattern, because its fraction and its ending depend on the date.
    if (format == "o")
        return RoundTripText(*this);
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"", "MM/dd/yyyy HH:mm:ss"}, {"d", "MM/dd/yyyy"}, {"s", "yyyy-MM-ddTHH:mm:ss"}, {"u", "yyyy-MM-dd HH:mm:ssZ"}};
    std::string_view pattern = format;
    // Names win over patterns, so "d" alone is the short date and not the day's number. A format
    // that matches no name is used as the pattern itself.
    for (const auto& [name, meaning] : NAMED)
        if (format == name)
            pattern = meaning;

    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated: "yyyy-MM" is taken as "yyyy", "-" and "MM". The last
        // run has nothing after it, so the search finds no end and the pattern's size is used.
        const std::size_t count = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += PatternField(*this, pattern.front(), static_cast<int>(count));
        pattern.remove_prefix(count);
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Kept in a variable because the scanner only views it.
    const std::string trimmed = Strings::Trim(text);
    Scanner scanner(trimmed);
    const int first = scanner.Number();
    // The first separator decides the order: a slash means month/day/year, as in the default text
    // form, and otherwise year-month-day is required.
    const bool monthFirst = scanner.Accept('/');
    if (!monthFirst)
        scanner.Expect('-');
    const int second = scanner.Number();
    scanner.Expect(monthFirst ? '/' : '-');
    const int third = scanner.Number();
    const auto [year, month, day] = monthFirst ? std::tuple(third, first, second) : std::tuple(first, second, third);

    const TimeSpan time = scanner.Accept('T') || scanner.Accept(' ') ? scanner.TimeAfter(scanner.Number()) : TimeSpan();
    const bool utc = scanner.Accept('Z');
    std::optional<TimeSpan> offset;
    if (scanner.Accept('+'))
        offset = scanner.TimeAfter(scanner.Number());
    else if (scanner.Accept('-'))
        offset = -scanner.TimeAfter(scanner.Number());
    // The fields must be checked before the constructor below, which would throw for a day that
    // does not exist.
    if (!scanner.Succeeded() || !IsDay(year, month, day))
        return std::nullopt;

    const DateTime date = DateTime(year, month, day) + time;
    // Taking the offset away gives UTC: 14:07 at +02:00 is 12:07. The date is still of unspecified
    // kind, which ToLocalTime takes as UTC.
    if (offset)
        return (date - *offset).ToLocalTime();
    return utc ? date.WithKind(DateTimeKind::Utc) : date;
}

TimeSpan Codec<TimeSpan>::Read(const Value& value) {
    return ReadParsed<TimeSpan>(value, "time span");
}
Value Codec<TimeSpan>::Write(const TimeSpan& span) {
    return Value(span.ToString());
}
DateTime Codec<DateTime>::Read(const Value& value) {
    return ReadParsed<DateTime>(value, "date");
}
Value Codec<DateTime>::Write(const DateTime& date) {
    // The "o" form keeps the fraction of a second and the kind, which the default form would lose.
    return Value(date.ToString("o"));
}

} // namespace zorbel
