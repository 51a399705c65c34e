/*
 * Turns numbers, dates and texts into display text by .NET-like format strings, and parses numbers
 * and booleans back. `FormatList` walks a pattern and hands each place in braces to `FillPlace`,
 * which has the argument write itself through `FormatArgument::ToString`. Numbers become a
 * `Decimal`, are rounded there as digits, and are then laid out by the `Layout` drawn from the
 * format and with the separators of a `Culture`. ICU supplies those separators and the wording of
 * short durations. `CurrentCulture` holds the one state shared between calls.
 */
#include "platform/core/Format.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace zorbel {
namespace {

constexpr int FLOAT_DIGITS = 7;
// Few enough digits to hide binary noise: 0.1 + 0.2 is 0.30000000000000004 in full, but 0.3 at 15
// digits.
constexpr int DOUBLE_DIGITS = 15;
constexpr int DEFAULT_DECIMALS = 2;
constexpr int MAX_WIDTH = 99;
constexpr auto NONE = std::string_view::npos;

// `Culture::Current` hands out a reference to this one object, so a reference kept across
// `SetCurrent` shows the new culture.
Culture& CurrentCulture() {
    static Culture culture;
    return culture;
}

/// A number as decimal digits. Rounding works on these and not on the binary value, so 2.675f shows as 2.68.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    static Decimal Of(std::int64_t number) {
        const std::string text = std::to_string(number);
        // The sign is cut from the text and the number is never negated, since the magnitude of
        // the smallest 64-bit integer does not fit the type.
        return {number < 0, text.substr(number < 0 ? 1 : 0), ""};
    }

    // Takes the scientific form apart; `number` must be finite. With 7 digits, 1234.5 is
    // "1.234500e+03": the digits are 1234500 and the point stands after 3 + 1 of them, giving
    // "1234" and "500".
    static Decimal Of(double number, int significantDigits) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
        std::string digits = text.substr(0, 1) + text.substr(2, significantDigits - 1);
        const int point = std::stoi(text.substr(text.find('e') + 1)) + 1;
        // Numbers below 0.1 need zeros after the point: 0.05 has the exponent -2, so `point` is -1
        // and one zero goes before the digits.
        if (point <= 0)
            return {number < 0, "0", std::string(-point, '0') + digits};
        // A number longer than its significant digits is filled up with zeros, as 1e10 at 7 digits
        // needs 11 places.
        digits.resize(std::max(point, significantDigits), '0');
        return {number < 0, digits.substr(0, point), digits.substr(point)};
    }

    // Rounds halves away from zero, as the digits carry no sign. `decimals` must not be negative.
    void Round(int decimals) {
        // The first dropped digit decides alone, and must be read before `resize` cuts it off.
        bool carry = std::ssize(fraction) > decimals && fraction[decimals] >= '5';
        fraction.resize(decimals, '0');
        // The carry runs from the last decimal leftwards into the whole part and stops at the
        // first digit that is not 9. 9.996 at two decimals turns "99" into "00" and "9" into "0",
        // and the leftover carry makes it 10.00.
        for (std::string* digits : {&fraction, &whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry)
            whole.insert(0, "1");
    }
};

// How a number is laid out. The prefix and suffix are views into the format, which must outlive
// the layout.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

int Count(std::string_view text, char character) {
    return static_cast<int>(std::ranges::count(text, character));
}

/// A picture such as "#,##0.0#", with any literal text around it.
Layout PictureLayout(std::string_view format) {
    // The picture may begin with the point, as in ".00", but ends at a digit place, so a full stop
    // after it belongs to the suffix.
    const std::size_t first = format.find_first_of("0#.");
    const std::size_t last = format.find_last_of("0#");
    if (last == NONE)
        return {.suffix = format};
    const std::string_view picture = format.substr(first, last - first + 1);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(whole.size());
    // "#,##0.0#" gives at least one whole digit, one to two decimals and grouping, so 1234.5
    // becomes "1,234.5" with a comma and a point as separators. In the whole part only "0" demands
    // a digit; "#" does not.
    return {Count(whole, '0'),     Count(fraction, '0'),    Count(fraction, '0') + Count(fraction, '#'),
            Count(whole, ',') > 0, format.substr(0, first), format.substr(last + 1)};
}

/// The number after a standard format's letter.
std::optional<int> Precision(std::string_view format, int fallback) {
    // `format` must not be empty. An empty optional compares as less than 0, so text that is no
    // number fails the range check too, and the callers go on to try the format as a picture.
    const std::optional<int> precision = format.size() == 1 ? fallback : ParseInt(format.substr(1));
    return precision >= 0 && precision <= MAX_WIDTH ? precision : std::nullopt;
}

Layout LayoutOf(std::string_view format, const Decimal& number) {
    // No format shows the decimals the number has; `NumberText` then drops the trailing zeros,
    // since `minDecimals` is 0.
    if (format.empty())
        return {.maxDecimals = static_cast<int>(number.fraction.size())};
    const bool grouped = format[0] == 'n' || format[0] == 'N';
    if (const auto decimals = Precision(format, DEFAULT_DECIMALS);
        decimals && (grouped || format[0] == 'f' || format[0] == 'F'))
        return {.minDecimals = *decimals, .maxDecimals = *decimals, .grouped = grouped};
    // "d5" shows 42 as "00042", while "d0" still leaves one digit for zero.
    if (const auto digits = Precision(format, 1); digits && (format[0] == 'd' || format[0] == 'D'))
        return {.minWhole = std::max(*digits, 1)};
    return PictureLayout(format);
}

std::string NumberText(Decimal number, std::string_view format, const Culture& culture) {
    const Layout layout = LayoutOf(format, number);
    number.Round(layout.maxDecimals);
    auto& [negative, whole, fraction] = number;
    // Judged after rounding, so that -0.001 at two decimals shows as "0.00" without a minus.
    const bool zero = (whole + fraction).find_first_not_of('0') == NONE;

    // A lone zero counts as no digit at all, so "#.##" shows 0.5 as ".5" while "0.##" pads it back
    // to "0.5". Padding comes before grouping, so that the added zeros are grouped too.
    whole = Strings::PadLeft(whole == "0" ? "" : whole, layout.minWhole, '0');
    // Goes from right to left, so a separator put in does not shift the places still to come:
    // 1234567 is split at 4 and then at 1.
    for (auto place = std::ssize(whole) - 3; layout.grouped && place > 0; place -= 3)
        whole.insert(place, culture.groupSeparator);
    while (std::ssize(fraction) > layout.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", layout.prefix, whole,
                       fraction.empty() ? "" : culture.decimalSeparator, fraction, layout.suffix);
}

std::string IntegerText(std::int64_t number, std::string_view format, const Culture& culture) {
    if (format.starts_with('X') || format.starts_with('x')) {
        // "x4" shows 255 as "00ff" and "X4" as "00FF". Where no number follows the letter, as in
        // "x#", the format is a picture with an "x" before it.
        if (const auto digits = Precision(format, 1)) {
            const std::string text = Strings::PadLeft(fmt::format("{:x}", number), *digits, '0');
            return format[0] == 'X' ? Strings::ToUpper(text) : text;
        }
    }
    return NumberText(Decimal::Of(number), format, culture);
}

std::string RealText(double number, int significantDigits, std::string_view format, const Culture& culture) {
    // These have no exponent for `Decimal::Of` to find, so they are answered first, whatever the
    // format.
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    return NumberText(Decimal::Of(number, significantDigits), format, culture);
}

/// What stands for a place, given the text between its braces.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments,
                                     const Culture& culture) {
    // Only the first colon divides, so a format may hold more of them, as in "{0:HH:mm}". The
    // comma is sought before the colon alone, or the one in "{0:#,##0}" would be taken for a
    // width.
    const std::size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == NONE ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MAX_WIDTH || *width > MAX_WIDTH)
        return std::nullopt;
    const std::string text = arguments.begin()[*index].ToString(colon == NONE ? "" : place.substr(colon + 1), culture);
    // A text wider than asked for is kept whole. A negative width pads on the right: 42 in
    // "{0,-5}" is followed by three spaces, and in "{0,5}" it is preceded by them.
    const std::string padding(std::max(std::abs(*width) - Strings::Length(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    // `std::from_chars` takes no leading plus, so it is skipped here; but not before a minus, or
    // "+-5" would read as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto result = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, number);
    // Overflow, leftover characters, and the "inf" and "nan" that `std::from_chars` accepts all
    // count as no number.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

std::string WithoutCulture(std::string_view text, const Culture& culture) {
    // The order matters. With German separators "1.234,5" first becomes "1234,5" and then
    // "1234.5"; the other way round the new point would be removed as well, leaving 12345.
    return Strings::Replace(Strings::Replace(text, culture.groupSeparator, ""), culture.decimalSeparator, ".");
}

} // namespace

Culture Culture::Of(const std::string& locale) {
    // The digits are always Latin ones, so the separators must be those that go with them.
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale((locale + "@numbers=latn").c_str()), status);
    if (U_FAILURE(status))
        return Invariant();
    // `toUTF8String` returns a reference to the local `text`; the lambda's deduced return type
    // makes a copy of it.
    const auto symbol = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
        std::string text;
        return symbols.getSymbol(which).toUTF8String(text);
    };
    // Few fonts have the narrow no-break space.
    return {symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol),
            Strings::Replace(symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol), "\u202F", "\u00A0"),
            symbol(icu::DecimalFormatSymbols::kCurrencySymbol)};
}

std::optional<std::string> FormatHoursShort(int hours, const std::string& locale) {
    return FormatDurationShort(hours * 60, locale);
}

// 90 gives an hour and 30 minutes, 45 only minutes and 120 only hours. Zero is written as 0 hours,
// so that there is something to format.
std::optional<std::string> FormatDurationShort(int minutes, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::MeasureFormat format(icu::Locale((locale + "@numbers=latn").c_str()), UMEASFMT_WIDTH_NARROW, status);
    std::vector<icu::Measure> measures;
    if (minutes >= 60 || minutes == 0)
        measures.emplace_back(minutes / 60, icu::MeasureUnit::createHour(status), status);
    if (minutes % 60 != 0)
        measures.emplace_back(minutes % 60, icu::MeasureUnit::createMinute(status), status);
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(measures.data(), static_cast<std::int32_t>(measures.size()), text, position, status);
    // One check is enough, since ICU calls do nothing once `status` holds a failure.
    if (U_FAILURE(status))
        return std::nullopt;
    std::string utf8;
    // The number and its unit stay on one line; few fonts have the narrow no-break space.
    return Strings::Replace(Strings::Replace(text.toUTF8String(utf8), "\u202F", "\u00A0"), " ", "\u00A0");
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    return CurrentCulture();
}
void Culture::SetCurrent(Culture culture) {
    CurrentCulture() = std::move(culture);
}

std::string FormatArgument::ToString(std::string_view format, const Culture& culture) const {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return IntegerText(*integer, format, culture);
    // A float is shown with fewer digits than a double, or widening 0.1f would bring out
    // 0.100000001490116.
    if (const auto* single = std::get_if<float>(&value))
        return RealText(*single, FLOAT_DIGITS, format, culture);
    if (const auto* real = std::get_if<double>(&value))
        return RealText(*real, DOUBLE_DIGITS, format, culture);
    if (const auto* date = std::get_if<DateTime>(&value))
        return date->ToString(format);
    // Text is given as it stands; its format is ignored.
    return std::get<std::string>(value);
}

std::string FormatList(const Culture& culture, std::string_view pattern,
                       std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops the first brace of the pair; the code below the branches then copies the
            // second. So "{{0}}" comes out as "{0}".
            pattern.remove_prefix(1);
        } else if (const std::size_t close = pattern[0] == '{' ? pattern.find('}') : NONE; close != NONE) {
            // A place that cannot be filled, such as one whose index has no argument, stays in the
            // text as written: its brace is copied and the walk goes on behind it. Filled-in text
            // is not searched for places again.
            if (const auto filled = FillPlace(pattern.substr(1, close - 1), arguments, culture)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        text += pattern[0];
        pattern.remove_prefix(1);
    }
    return text;
}

// Takes no culture, so a group separator makes the text no number.
std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseNumber<float>(WithoutCulture(text, culture));
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseNumber<double>(WithoutCulture(text, culture));
}

std::optional<bool> ParseBool(std::string_view text) {
    // Most texts read stand so already, such as the remote values that a burst reads twice.
    if (text == "true" || text == "false")
        return text == "true";
    // Case and surrounding spaces do not matter here, so " True " is true, but "1" is neither.
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word == "true" || word == "false")
        return word == "true";
    return std::nullopt;
}

} // namespace zorbel
