#pragma once

#include "platform/core/DateTime.h"

#include <filesystem>
#include <optional>

namespace zorbel {

/// How long ago the file was written, by the file system's own clock. None if there is no such file.
std::optional<TimeSpan> FileAge(const std::filesystem::path& path);

} // namespace zorbel
