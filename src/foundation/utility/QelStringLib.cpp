/*
 * Turns numbers, spans, prices, country codes and addresses into texts, and reads numbers back out
 * of text. Prices take two paths: getCurrency reads with the current culture's separators and
 * gives a plain form with a point, which getCurrencyString turns back to the culture's, while
 * GetNewPrice infers the separators from the price itself and replaces the number within it. Time
 * texts come from QelExtensions, which in turn calls back here to shorten country codes for flags.
 */
#include "foundation/utility/QelStringLib.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/TypeName.h"
#include "platform/device/Regions.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zorbel {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr auto NONE = std::string_view::npos;

/// From the first digit to the last; empty when there is none.
std::string_view NumberPart(std::string_view text) {
    const std::size_t first = text.find_first_of(DIGITS);
    return first == NONE ? std::string_view() : text.substr(first, text.find_last_of(DIGITS) - first + 1);
}

/// The separators of a price's number, which are the store's and need not be the device's. Three digits after the last
/// separator make it one between groups.
Culture StyleOf(std::string_view number) {
    Culture style{.decimalSeparator = "", .groupSeparator = ""};
    const std::size_t last = number.find_last_not_of(DIGITS);
    // "1.234,50" has two digits after the comma, so that is the decimal mark; in "1,234" three
    // digits follow and it counts as a group mark.
    if (last != NONE && (number[last] == '.' || number[last] == ',') && number.size() - last - 1 != 3) {
        style.decimalSeparator = number[last];
        style.groupSeparator = number[last] == '.' ? "," : ".";
        // The decimal mark is cut off so that the search below cannot take it for a group mark.
        // That search takes every byte up to the next digit, so a non-breaking space is kept
        // whole.
        number = number.substr(0, last);
    }
    if (const std::size_t first = number.find_first_not_of(DIGITS); first != NONE)
        style.groupSeparator = number.substr(first, number.find_first_of(DIGITS, first) - first);
    return style;
}

/// Reads a number with the current culture's separators and currency symbol, and a sign on either side or parentheses.
std::optional<std::string> ReadCurrency(std::string_view price) {
    const Culture& culture = Culture::Current();
    std::string text = Strings::Trim(Strings::Replace(price, culture.currencySymbol, ""));
    const bool inParentheses = text.starts_with('(') && text.ends_with(')');
    const bool negative = inParentheses || text.starts_with('-') || text.ends_with('-');
    if (inParentheses)
        text = text.substr(1, text.size() - 2);
    else if (text.starts_with('-') || text.starts_with('+'))
        text.erase(0, 1);
    else if (text.ends_with('-') || text.ends_with('+'))
        text.pop_back();

    const auto pieces = Strings::Split(Strings::Trim(text), culture.decimalSeparator);
    std::string whole = Strings::Replace(pieces[0], culture.groupSeparator, "");
    const std::string fraction = pieces.size() > 1 ? pieces[1] : "";
    if (pieces.size() > 2 || (whole + fraction).empty() || (whole + fraction).find_first_not_of(DIGITS) != NONE)
        return std::nullopt;
    // For zeros alone the search finds nothing and erase clears the text, which the next line
    // writes as "0". The result has a point whatever the culture: "(007,5)" read with a decimal
    // comma gives "-7.5".
    whole.erase(0, whole.find_first_not_of('0'));
    return (negative ? "-" : "") + (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
}

/// The locale that writes like the language in play.
std::string LocaleOfLanguage() {
    std::string code = GameHooks::languageCode ? GameHooks::languageCode() : "EN";
    if (code == "ZH-CN" || code == "ZH-TW")
        code = code == "ZH-CN" ? "zh_Hans" : "zh_Hant";
    else
        code = code == "IN" ? "id" : code == "NO" ? "nb" : Strings::ToLower(code);
    return code;
}

std::string ConvertCountry(const std::string& code, int wantedLength, const std::optional<std::string>& converted,
                           std::string_view lengthName) {
    // The length alone decides here: a code that already has it is passed on without asking
    // whether it exists. One that cannot be converted is logged and returned as it came.
    if (code.empty() || Strings::Length(code) == wantedLength)
        return code;
    if (!converted)
        QelLog::Error("Cannot find {} country mapping for: {}", lengthName, code);
    return converted.value_or(code);
}

} // namespace

std::string QelStringLib::getNumberString(std::int64_t value, bool useK) {
    const auto single = static_cast<float>(value);
    if (!useK || value < 10'000)
        return ToText(value, "n0");
    if (value < 1'000'000)
        return Format("{0:0.##}K", single / 1e3f);
    // Up to ten million the count stays in thousands, without decimals: 2,500,000 is "2500K",
    // while 12,500,000 is "12.5M".
    if (value < 10'000'000)
        return Format("{0:0}K", single / 1e3f);
    return Format("{0:0.##}M", single / 1e6f);
}

std::string QelStringLib::getFloatString(float value) {
    return ToText(value, "n2");
}
std::string QelStringLib::getCurrencyString(float value) {
    return ToText(value);
}

std::optional<std::string> QelStringLib::getCurrencyString(std::string_view price) {
    const auto number = getCurrency(price);
    return number ? std::optional(Strings::Replace(*number, ".", Culture::Current().decimalSeparator)) : std::nullopt;
}

std::optional<std::string> QelStringLib::getCurrency(std::string_view price) {
    // The whole text goes first, as it may carry a sign or parentheses; the second try drops
    // everything around the digits, such as a currency code.
    const auto whole = ReadCurrency(price);
    return whole ? whole : ReadCurrency(NumberPart(price));
}

std::string QelStringLib::GetNewPrice(std::string_view price, float multiplier) {
    const std::string_view number = NumberPart(price);
    const Culture style = StyleOf(number);
    const std::optional<float> old = ParseFloat(number, style);
    if (!old)
        return std::string(price);
    // Rounds the new price and then takes off what the old one lacked to its nearest whole, so
    // price endings survive: 4.99 times 2 is 9.98, which gives 10 - 0.01 = 9.99.
    const float scaled = std::nearbyint(*old * multiplier) - (std::nearbyint(*old) - *old);
    const std::size_t start = price.find_first_of(DIGITS);
    return std::string(price).replace(start, number.size(),
                                      ToText(scaled, style.decimalSeparator.empty() ? "n0" : "n2", style));
}

// Joins all digits in the text, wherever they stand: "Level 12, stage 3" gives 123, and no digits
// give 0. The cap at every step also keeps the 64-bit product from overflowing.
int QelStringLib::GetNumber(std::string_view text) {
    std::int64_t number = 0;
    for (const char32_t character : Strings::ToUtf32(text))
        if (const int digit = Strings::DigitValue(character); digit >= 0)
            number = std::min<std::int64_t>(number * 10 + digit, INT_MAX);
    return static_cast<int>(number);
}

std::string QelStringLib::GetTimeString(TimeSpan span) {
    return QelExtensions::ToQelString(span);
}

std::string QelStringLib::GetTimeStringFromSeconds(int seconds) {
    // Minutes do not roll over into hours: 3725 seconds are "62:05".
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

std::string QelStringLib::GetDaysString(std::int64_t days) {
    constexpr int LARGEST_SHOWN = 999;
    constexpr float DAYS_PER_YEAR = 365.242f;
    if (days <= LARGEST_SHOWN)
        return Format("{0}d", days);
    const float years = static_cast<float>(days) / DAYS_PER_YEAR;
    if (years <= LARGEST_SHOWN)
        return Format("{0:n2}y", years);
    return Format("{0}y", getNumberString(static_cast<std::int64_t>(years), true));
}

std::string QelStringLib::GetHoursString(int hours) {
    return FormatHoursShort(hours, LocaleOfLanguage()).value_or(Format("{0}h", hours));
}

std::string QelStringLib::GetDurationString(int minutes) {
    return FormatDurationShort(minutes, LocaleOfLanguage()).value_or(Format("{0}m", minutes));
}

std::string QelStringLib::ConvertToISO3Country(const std::string& code) {
    return ConvertCountry(code, 3, Regions::ToThreeLetters(code), "three");
}

std::string QelStringLib::ConvertToISO2Country(const std::string& code) {
    return ConvertCountry(code, 2, Regions::ToTwoLetters(code), "two");
}

bool QelStringLib::IsISO3CountryValid(std::string_view code) {
    return Strings::Length(code) == 3 || Regions::ToThreeLetters(code).has_value();
}

std::string QelStringLib::RemoveParams(std::string_view url) {
    // A text that begins with its question mark is returned whole, as cutting there would leave
    // nothing.
    return std::string(url.starts_with('?') ? url : url.substr(0, url.find('?')));
}

std::string QelStringLib::RandomizeDays(std::string url, int resetDays) {
    if (url.empty())
        return url;
    while (url.size() > 2 && (url.back() == '?' || url.back() == '&'))
        url.pop_back();
    const DateTime today = Clock::Now();
    // The last part goes up every `resetDays` days and starts over each month: with 7, 2024-03-14
    // gives "dtDay=20240302". With 0 it stays "00", and the text changes by month.
    return Format("{0}{1}dtDay={2}{3:00}{4:00}", url, Strings::Contains(url, "?") ? "&" : "?", today.Year(),
                  today.Month(), resetDays == 0 ? 0 : today.Day() / resetDays);
}

std::string QelStringLib::GetPath(const SceneObject& object, bool prependSceneName) {
    std::string path;
    // Walks up from the object and puts each name in front, so the root comes first and a dot also
    // follows the last name: "Root.Panel.Button.".
    for (const SceneObject* step = &object; step; step = step->Parent().Get())
        path.insert(0, step->name + ".");
    return prependSceneName ? Scenes::Active()->name + "." + path : path;
}

std::string QelStringLib::Truncate(std::string_view text, int maxLength) {
    std::string trimmed = Strings::Trim(text);
    if (Strings::Length(trimmed) <= maxLength)
        return trimmed;
    // One character more than the limit is taken, so a word ending exactly there survives: "hello
    // world again" at 11 gives "hello world".
    const std::string kept = Strings::Substring(trimmed, 0, maxLength + 1);
    return kept.substr(0, kept.rfind(' '));
}

std::string QelStringLib::Break(std::string_view text, int maxCharPerLine) {
    // A width below 1 would keep the loop from advancing.
    const int width = std::max(maxCharPerLine, 1);
    std::vector<std::string> lines;
    for (int start = 0, length = Strings::Length(text); start < length; start += width)
        lines.push_back(Strings::Trim(Strings::Substring(text, start, width)));
    return Strings::Join(lines, "\n");
}

void QelStringLib::PrintBigString(std::string_view name, std::string_view text, int part) {
    std::string rest(text);
    // The last part, or a short text as a whole, is marked "-end"; `part` goes on from the
    // caller's number.
    for (; Strings::Length(rest) > MAX_PRINT; ++part) {
        QelLog::Info("{0}[{1}] {2}", name, part, Strings::Substring(rest, 0, MAX_PRINT));
        rest = Strings::Substring(rest, MAX_PRINT);
    }
    QelLog::Info("{0}[{1}-end] {2}", name, part, rest);
}

std::string QelStringLib::DictHead(const std::type_info& key, const std::type_info& value) {
    const auto nameOf = [](const std::type_info& type) {
        return type == typeid(std::string) ? "String" : type == typeid(int) ? "Int32" : TypeName(type);
    };
    return Format("Dictionary ({0} , {1}) [ ", nameOf(key), nameOf(value));
}

} // namespace zorbel
