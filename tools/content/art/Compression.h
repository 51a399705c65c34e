#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel::content {

std::string Compress(std::string_view bytes);
/// Frames of `frameBytes` each, the last perhaps shorter, one after another: what one frame would unpack to, but any of
/// them can be unpacked alone.
std::string CompressInFrames(std::string_view bytes, std::size_t frameBytes);
std::optional<std::string> Decompress(std::string_view bytes);

} // namespace zorbel::content
