#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Strings.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zorbel {

/// How a language and region write numbers. The current culture follows the device's locale.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currencySymbol = "$";

    /// `locale` is of the form "fr_FR".
    static Culture Of(const std::string& locale);
    static const Culture& Invariant();
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

/// A number of hours written short as `locale` (such as "de" or "zh_Hant") writes it, with Latin digits and a no-break
/// space between number and unit: "5h", "5\u00A0Std.", "5\u00A0ч". None when the locale's data cannot say it.
std::optional<std::string> FormatHoursShort(int hours, const std::string& locale);
/// The same for a span of minutes, in hours and minutes and without a part of none: "1h 30m", "1時間30分".
std::optional<std::string> FormatDurationShort(int minutes, const std::string& locale);

/// One argument of a format: a number, a truth value ("True", "False"), text, an enumerator (its name), a date or a
/// span.
class FormatArgument {
public:
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    template <NamedEnum E>
    FormatArgument(E enumerator) : value(std::string(EnumName(enumerator))) {}
    FormatArgument(bool truth) : value(std::string(truth ? "True" : "False")) {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(DateTime date) : value(date) {}
    FormatArgument(TimeSpan span) : value(span.ToString()) {}

    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::int64_t, float, double, std::string, DateTime> value;
};

/// The text of one value. Number formats: "D4" (at least four digits), "n0" and "n2" (grouped, with that many
/// decimals), "F1" (not grouped), "X2", or a picture such as "00", "0.##" or "#,##0". Halves round away from zero. With
/// no format a float shows up to 7 significant digits and a double 15. Dates take the formats of DateTime::ToString.
inline std::string ToText(const FormatArgument& value, std::string_view format = {},
                          const Culture& culture = Culture::Current()) {
    return value.ToString(format, culture);
}

std::string FormatList(const Culture& culture, std::string_view pattern,
                       std::initializer_list<FormatArgument> arguments);

/// Fills the places "{0}", "{1:00}" or "{2,5:n0}" of a pattern; "{{" and "}}" are braces. Patterns come from
/// translators, so a place that is broken or has no argument stays as it is written instead of failing.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(Culture::Current(), pattern, {FormatArgument(arguments)...});
}

// Each reads the whole text, with white space allowed around it, and gives nothing for any other text or an overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace zorbel
