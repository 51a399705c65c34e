#include "foundation/storage/QelObscuredPrefs.h"

#include "foundation/QelLog.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

bool QelObscuredPrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void QelObscuredPrefs::SetDate(std::string_view key, DateTime value) {
    Prefs::SetLong(key, value.Ticks());
}

DateTime QelObscuredPrefs::GetDate(std::string_view key, DateTime defaultValue) {
    try {
        return HasKey(key) ? DateTime(Prefs::GetLong(key)) : defaultValue;
    } catch (const std::out_of_range& error) {
        QelLog::Error("Invalid datetime key: [{}]: {}", key, error.what());
        return defaultValue;
    }
}

} // namespace zorbel
