#pragma once

#include "platform/storage/StateFile.h"

/// What the local services keep "in the cloud": one record in "cloud/NAME.json" in the data folder. It lies beside the
/// save and the services' memory of the device, so that it outlasts a wipe of either, as a real backend's store does.
namespace zorbel::CloudFolder {

constexpr std::string_view FOLDER = "cloud";

/// A missing or broken file gives a fresh record.
template <class T>
T Load(std::string_view name) {
    return StateFile::Load<T>(name, FOLDER);
}

template <class T>
void Save(std::string_view name, const T& state) {
    StateFile::Save(name, state, FOLDER);
}

} // namespace zorbel::CloudFolder
