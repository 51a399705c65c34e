#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64 with padding, by the system's cryptography library.
namespace zorbel::Base64 {

std::string Encode(std::string_view bytes);
/// None for text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

} // namespace zorbel::Base64
