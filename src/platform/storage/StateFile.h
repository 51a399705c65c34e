#pragma once

#include "platform/core/Fields.h"

#include <functional>
#include <string_view>

/// What a local service remembers between runs: one record in "services/NAME.json" in the data folder. It is apart from
/// the preference store, just as a real service's memory would outlast the player's save.
namespace zorbel::StateFile {

constexpr std::string_view FOLDER = "services";

/// False when there is no file, or `take` threw a DataError. `folder` is a folder of the data folder.
bool Read(std::string_view name, const std::function<void(const Value&)>& take, std::string_view folder = FOLDER);
void Write(std::string_view name, const Value& state, std::string_view folder = FOLDER);

/// A missing or broken file gives a fresh record.
template <class T>
T Load(std::string_view name, std::string_view folder = FOLDER) {
    T state{};
    return Read(name, [&](const Value& value) { FromValue(value, state); }, folder) ? state : T{};
}

template <class T>
void Save(std::string_view name, const T& state, std::string_view folder = FOLDER) {
    Write(name, ToValue(state), folder);
}

} // namespace zorbel::StateFile
