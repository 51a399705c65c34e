#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
/// Writes under another name first, so that an interrupted or concurrent build never sees half a file.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

std::string Compress(std::string_view bytes);
std::optional<std::string> Decompress(std::string_view bytes);

} // namespace zorbel
