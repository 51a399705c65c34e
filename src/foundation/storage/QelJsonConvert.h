#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/storage/Prefs.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zorbel {

/// Records to JSON and back, for anything that ToValue takes. Nothing here throws: a failure is logged and answered
/// with the caller's default. Members that a text lacks keep the values of a fresh record, and so do members and map
/// entries that do not read, each logged with its record's key and its place in it, while the rest reads. The text
/// "null" reads as an empty std::optional or std::shared_ptr; for a type that cannot be empty it gives the default. A
/// record of the store that does not read at all is taken from the save's last good copy where that reads.
class QelJsonConvert {
public:
    enum class Formatting { None, Indented };

    template <class T>
    static std::string Serialize(const T& value, std::string_view defaultValue = {}) {
        return Write([&] { return ToValue(value); }, {}).value_or(std::string(defaultValue));
    }

    template <class T>
    static std::string SerializeObjectIgnoreNull(const T& value, Formatting formatting = Formatting::None,
                                                 std::string_view defaultValue = {}) {
        const Json::Options ignoreNullSettings{.indented = formatting == Formatting::Indented, .omitNulls = true};
        return Write([&] { return ToValue(value); }, ignoreNullSettings).value_or(std::string(defaultValue));
    }

    /// `key` names the record in the log: the key of the store that the text was read from, if it was.
    template <class T>
    static T DeserializeObject(std::string_view text, T defaultValue = T(), std::string_view key = {}) {
        return ReadRecord(text, std::move(defaultValue), key);
    }

    template <class T>
    static T Deserialize(std::string_view text, T defaultValue = T(), std::string_view key = {}) {
        return DeserializeObject<T>(text, std::move(defaultValue), key);
    }

    /// Sets the members that the text has. After a failure the object keeps those set before it.
    template <class T>
    static bool PopulateObject(std::string_view text, T& object) {
        return Read(text, [&](const Value& value) { FromValue(value, object); }, {}) == Reading::Read;
    }

    /// A record that cannot be written leaves the stored one as it is.
    template <class T>
    static void SerializePlayerPrefs(std::string_view key, const T& value) {
        if (const auto text = Write([&] { return ToValue(value); }, {}))
            Prefs::SetString(key, *text);
    }

    /// With `isSound`, for a record that the game stores only where that holds, the copy is taken only where it holds
    /// for the copy's record too.
    template <class T>
    static T DeserializePlayerPrefs(std::string_view key, T defaultValue = T(),
                                    const std::function<bool(const T&)>& isSound = {}) {
        if (!Prefs::HasKey(key))
            return defaultValue;
        return ReadRecord(Prefs::GetString(key), std::move(defaultValue), key, isSound);
    }

    template <class T>
    static void SerializeObscuredPrefs(std::string_view key, const T& value) {
        SerializePlayerPrefs(key, value);
    }

    template <class T>
    static T DeserializeObscuredPrefs(std::string_view key, T defaultValue = T(),
                                      const std::function<bool(const T&)>& isSound = {}) {
        return DeserializePlayerPrefs<T>(key, std::move(defaultValue), isSound);
    }

private:
    enum class Reading { Read, Null, Failed };

    template <class T>
    static constexpr bool CAN_BE_EMPTY = requires(T holder) {
        *holder;
        holder.reset();
    };

    template <class T>
    static T ReadRecord(std::string_view text, T defaultValue, std::string_view key,
                        const std::function<bool(const T&)>& isSound = {}) {
        T result = T();
        const auto take = [&](const Value& value) { FromValue(value, result); };
        const Reading reading = Read(text, take, key);
        if (reading == Reading::Read || (reading == Reading::Null && CAN_BE_EMPTY<T>))
            return result;
        if (reading == Reading::Failed && TakeFromCopy(text, key, [&](std::string_view copied) {
                result = T();
                return ReadsQuietly(copied, take) && (!isSound || isSound(result));
            }))
            return result;
        return defaultValue;
    }

    static std::optional<std::string> Write(const std::function<Value()>& make, Json::Options options);
    /// `key` names the record in the log, where the caller knows it.
    static Reading Read(std::string_view text, const std::function<void(const Value&)>& take, std::string_view key);
    static bool ReadsQuietly(std::string_view text, const std::function<void(const Value&)>& take);
    /// A record of the store that does not read is taken from the save's last good copy where that reads.
    static bool TakeFromCopy(std::string_view text, std::string_view key,
                             const std::function<bool(std::string_view copied)>& reads);
};

} // namespace zorbel
