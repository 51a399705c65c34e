#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zorbel {

/// The fast-loading form into which the content build turns a YAML file. Values remember their file and line.
std::string EncodeDocument(const Value& root, std::string_view sourceName);
/// These throw `DataError` for a damaged document.
Value DecodeDocument(std::string_view bytes);
Value ReadDocument(const std::filesystem::path& file);

/// A copy of the name that lives for good, for `Value::Origin`.
const std::string* InternFileName(std::string_view name);

} // namespace zorbel
