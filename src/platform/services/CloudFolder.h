#pragma once

#include "platform/core/Fields.h"

#include <functional>
#include <string_view>

/// What the local services keep "in the cloud": one record in "cloud/NAME.json" in the data folder. It lies beside the
/// save and the services' memory of the device, so that it outlasts a wipe of either, as a real backend's store does.
namespace zorbel::CloudFolder {

/// False when there is no file, or `take` threw a DataError.
bool Read(std::string_view name, const std::function<void(const Value&)>& take);
void Write(std::string_view name, const Value& state);

/// A missing or broken file gives a fresh record.
template <class T>
T Load(std::string_view name) {
    T state{};
    return Read(name, [&](const Value& value) { FromValue(value, state); }) ? state : T{};
}

template <class T>
void Save(std::string_view name, const T& state) {
    Write(name, ToValue(state));
}

} // namespace zorbel::CloudFolder
