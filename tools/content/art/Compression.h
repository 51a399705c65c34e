#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorbel::content {

std::string Compress(std::string_view bytes);
std::optional<std::string> Decompress(std::string_view bytes);

} // namespace zorbel::content
