/*
 * Stores a date as its raw tick count and checks that count again on reading.
 */
#include "foundation/storage/QelObscuredPrefs.h"

#include "platform/core/Value.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

bool QelObscuredPrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void QelObscuredPrefs::SetDate(std::string_view key, DateTime value) {
    Prefs::SetLong(key, value.Ticks());
}

DateTime QelObscuredPrefs::GetDate(std::string_view key, DateTime defaultValue) {
    if (!HasKey(key))
        return defaultValue;
    const auto isDate = [](const Value& ticks) { return ticks.IsInt() && DateTime::IsValidTicks(ticks.AsInt()); };
    // A stored value that is no integer, or is outside the valid tick range, goes to Repair; the
    // default answers only if that fails too.
    if (!isDate(Prefs::Get(key)) && !Prefs::Repair(key, "is not a date", isDate))
        return defaultValue;
    return DateTime(Prefs::GetLong(key));
}

} // namespace zorbel
