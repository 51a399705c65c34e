#pragma once

#include "foundation/storage/QelJsonConvert.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zorbel {

/// Records as JSON text or as one BSON document. A failure is logged and answered with nothing.
class QelSerializer {
public:
    template <class T>
    static std::string SerializeJson(const T& object) {
        return QelJsonConvert::Serialize(object);
    }

    template <class T>
    static std::optional<T> DeserializeJson(std::string_view json) {
        return QelJsonConvert::Deserialize<std::optional<T>>(json);
    }

    template <class T>
    static std::optional<std::vector<std::uint8_t>> Serialize(const T& object) {
        std::optional<std::vector<std::uint8_t>> bytes;
        Attempt([&] { bytes = Bson::Write(ToValue(object)); });
        return bytes;
    }

    template <class T>
    static std::optional<T> Deserialize(std::span<const std::uint8_t> bytes) {
        std::optional<T> object;
        if (!Attempt([&] { FromValue(Bson::Parse(bytes), object); }))
            object.reset();
        return object;
    }

private:
    static bool Attempt(const std::function<void()>& work);
};

/// Records as XML text. Unlike the other serialisers it lets a DataError reach the caller.
class QelXmlSerializer {
public:
    template <class T>
    static std::string Serialize(const T& object) {
        return Write(ToValue(object), typeid(object));
    }

    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        std::optional<T> object;
        FromValue(Read(text, typeid(T)), object);
        return object;
    }

private:
    static std::string Write(const Value& value, const std::type_info& type);
    static Value Read(std::string_view text, const std::type_info& type);
};

} // namespace zorbel
