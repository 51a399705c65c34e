/*
 * Takes a file's last write time from the present on the same clock, so a write time ahead of now
 * makes the difference negative.
 */
#include "platform/storage/FileAge.h"

#include <chrono>

namespace zorbel {

std::optional<TimeSpan> FileAge(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    const std::chrono::duration<double> age = std::filesystem::file_time_type::clock::now() - written;
    return TimeSpan::FromSeconds(age.count());
}

} // namespace zorbel
