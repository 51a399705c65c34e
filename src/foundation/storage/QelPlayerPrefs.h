#pragma once

#include "platform/core/DateTime.h"

#include <string_view>

namespace zorbel {

/// Dates and truth values kept as text in the preference store. Only a date's ticks are stored, not its kind.
class QelPlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static void SetDate(std::string_view key, DateTime value);
    static DateTime GetDate(std::string_view key, DateTime defaultValue = {});
    /// A date kept as the text that DateTime::ToString writes.
    static DateTime GetDateText(std::string_view key, DateTime defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
};

} // namespace zorbel
