/*
 * Reads and writes untyped records through StateFile, in the same folder that the typed Load and
 * Save use.
 */
#include "platform/services/CloudFolder.h"

#include "platform/storage/StateFile.h"

namespace zorbel::CloudFolder {

bool Read(std::string_view name, const std::function<void(const Value&)>& take) {
    return StateFile::Read(name, take, "cloud");
}

void Write(std::string_view name, const Value& state) {
    StateFile::Write(name, state, "cloud");
}

} // namespace zorbel::CloudFolder
