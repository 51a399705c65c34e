#include "foundation/storage/QelPlayerPrefs.h"

#include "platform/core/Format.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

bool QelPlayerPrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void QelPlayerPrefs::SetDate(std::string_view key, DateTime value) {
    Prefs::SetString(key, std::to_string(value.Ticks()));
}

DateTime QelPlayerPrefs::GetDate(std::string_view key, DateTime defaultValue) {
    const auto ticks = ParseLong(Prefs::GetString(key));
    return ticks && DateTime::IsValidTicks(*ticks) ? DateTime(*ticks) : defaultValue;
}

void QelPlayerPrefs::SetBool(std::string_view key, bool value) {
    Prefs::SetString(key, ToText(value));
}

bool QelPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return ParseBool(Prefs::GetString(key)).value_or(defaultValue);
}

} // namespace zorbel
