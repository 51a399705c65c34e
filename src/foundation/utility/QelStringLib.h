#pragma once

#include "foundation/storage/QelJsonConvert.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zorbel {

class SceneObject;

/// The texts of numbers, prices, times, countries and addresses. Numbers follow the current culture.
class QelStringLib {
public:
    static constexpr int MAX_PRINT = 400;

    /// "9,999"; with useK, from ten thousand on, "12.35K", "1235K" and "12.35M".
    static std::string getNumberString(std::int64_t value, bool useK);
    /// "1,234.50".
    static std::string getFloatString(float value);
    /// The bare number of a price text, with the decimals it had.
    static std::optional<std::string> getCurrencyString(std::string_view price);
    static std::string getCurrencyString(float value);
    /// Scales a store's price text and keeps its look and its odd cents: "$4.99" times 2 is "$9.99".
    static std::string GetNewPrice(std::string_view price, float multiplier);
    /// All the digits of the text as one number.
    static int GetNumber(std::string_view text);

    /// The remaining-time text of QelExtensions::ToQelString.
    static std::string GetTimeString(TimeSpan span);
    /// "02:05"; the minutes do not wrap.
    static std::string GetTimeStringFromSeconds(int seconds);
    /// "999d", then "2.74y".
    static std::string GetDaysString(std::int64_t days);
    /// A number of hours in short, as the language in play writes it: "5h", "5 Std.", "5 ч", "5 小時".
    static std::string GetHoursString(int hours);
    /// A span of minutes in short, in hours and minutes: "1h 30m", "15 د".
    static std::string GetDurationString(int minutes);

    /// A code that cannot be converted is logged and given back.
    static std::string ConvertToISO3Country(const std::string& code);
    static std::string ConvertToISO2Country(const std::string& code);
    static bool IsISO3CountryValid(std::string_view code);

    static std::string RemoveParams(std::string_view url);
    /// Adds a query value that changes every `resetDays`, so that caches fetch the file again.
    static std::string RandomizeDays(std::string url, int resetDays);
    static std::string RandomizeDaily(const std::string& url) { return RandomizeDays(url, 1); }
    static std::string RandomizeWeekly(const std::string& url) { return RandomizeDays(url, 7); }

    /// "Canvas.Panel.Button.", for log lines.
    static std::string GetPath(const SceneObject& object, bool prependSceneName);
    /// Cuts at a blank where it can; a single long word keeps one character more than `maxLength`.
    static std::string Truncate(std::string_view text, int maxLength);
    static std::string Break(std::string_view text, int maxCharPerLine);
    /// Logs a long text in numbered pieces.
    static void PrintBigString(std::string_view name, std::string_view text, int part = 1);

    template <class List>
    static bool IsListNullOrEmpty(const List& list) {
        return list.empty();
    }
    template <class List>
    static std::string ToListString(const List& list) {
        return QelJsonConvert::Serialize(list);
    }

    template <class Map>
    static std::string ToDictString(const Map& map) {
        std::string text = DictHead(typeid(typename Map::key_type), typeid(typename Map::mapped_type));
        for (const auto& [key, value] : map)
            text += Format("({0},{1}) ", key, value);
        return text + "]";
    }

private:
    /// The number of a price text, as digits with "." for the decimal point.
    static std::optional<std::string> getCurrency(std::string_view price);
    static std::string DictHead(const std::type_info& key, const std::type_info& value);
};

} // namespace zorbel
