/*
 * Keeps dates and truth values as strings and reads them through ReadStored, which takes a parser
 * and a damage message. A missing key or damage that cannot be repaired becomes nullopt there, and
 * the getter turns it into the caller's default. GetDate reads the decimal ticks that SetDate
 * writes, while GetDateText reads formatted date text, so a key must stay with one format.
 */
#include "foundation/storage/QelPlayerPrefs.h"

#include "platform/core/Format.h"
#include "platform/core/Value.h"
#include "platform/storage/Prefs.h"

#include <optional>
#include <string>

namespace zorbel {

bool QelPlayerPrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void QelPlayerPrefs::SetDate(std::string_view key, DateTime value) {
    Prefs::SetString(key, std::to_string(value.Ticks()));
}

namespace {

std::optional<DateTime> ReadDate(const std::string& text) {
    const auto ticks = ParseLong(text);
    // The range is checked before a DateTime is built from the number.
    return ticks && DateTime::IsValidTicks(*ticks) ? std::optional(DateTime(*ticks)) : std::nullopt;
}

/// A text that the store holds and that does not read is damage, taken from the save's last good copy where that reads.
template <class T>
std::optional<T> ReadStored(std::string_view key, std::optional<T> (*read)(const std::string&),
                            std::string_view damage) {
    if (!Prefs::HasKey(key))
        return std::nullopt;
    if (const auto value = read(Prefs::GetString(key)))
        return value;
    // The copy is judged by the same parser, so a repair counts only if its text reads. Repair's
    // result is tested for success alone, which is why the value is then read from the store
    // again.
    if (!Prefs::Repair(key, damage, [&](const Value& copied) { return copied.IsText() && read(copied.AsText()); }))
        return std::nullopt;
    return read(Prefs::GetString(key));
}

std::optional<DateTime> ReadDateText(const std::string& text) {
    return DateTime::TryParse(text);
}

std::optional<bool> ReadTruth(const std::string& text) {
    return ParseBool(text);
}

} // namespace

DateTime QelPlayerPrefs::GetDate(std::string_view key, DateTime defaultValue) {
    return ReadStored<DateTime>(key, &ReadDate, "is not a date").value_or(defaultValue);
}

DateTime QelPlayerPrefs::GetDateText(std::string_view key, DateTime defaultValue) {
    return ReadStored<DateTime>(key, &ReadDateText, "is not a date").value_or(defaultValue);
}

void QelPlayerPrefs::SetBool(std::string_view key, bool value) {
    Prefs::SetString(key, ToText(value));
}

bool QelPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    return ReadStored<bool>(key, &ReadTruth, "is not true or false").value_or(defaultValue);
}

} // namespace zorbel
