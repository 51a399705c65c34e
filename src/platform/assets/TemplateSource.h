#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace zorbel {

/// The built file of the template "path" or "bundle:path".
std::optional<std::filesystem::path> FindTemplateFile(std::string_view path);

/// An authored object with its parameters filled in, all that it uses merged in, and each path of children turned into
/// nested objects. Throws `DataError`.
Value ExpandTemplate(const Value& source);

inline bool IsChildKey(std::string_view key) {
    return key.starts_with('/');
}
/// Properties are all lower case, while a class name has a capital somewhere.
inline bool IsComponentKey(std::string_view key) {
    return !IsChildKey(key) && key.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != key.npos;
}
/// Whether the author has taken this child or component out.
inline bool IsRemoval(const Value& value) {
    return value.IsText() && value.AsText() == "remove";
}

} // namespace zorbel
