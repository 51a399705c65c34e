#pragma once

#include "platform/core/DateTime.h"

#include <string_view>

namespace zorbel {

/// Dates kept as 64-bit integers in the preference store. Only a date's ticks are stored, not its kind.
class QelObscuredPrefs {
public:
    static bool HasKey(std::string_view key);
    static void SetDate(std::string_view key, DateTime value);
    static DateTime GetDate(std::string_view key, DateTime defaultValue = {});
};

} // namespace zorbel
