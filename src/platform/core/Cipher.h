#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// AES with a 256-bit key in CBC mode with PKCS#7 padding, and standard Base64, as the game's enciphered resources
/// use them.
namespace zorbel::Cipher {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t IV_BYTES = 16;

/// None when the key or the vector has the wrong length.
std::optional<std::string> EncryptAes256Cbc(std::string_view plain, const Bytes& key, const Bytes& iv);
/// None when the key or the vector has the wrong length, or the text is not a whole cipher text of them.
std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, const Bytes& key, const Bytes& iv);

std::string EncodeBase64(std::string_view bytes);
/// None for a text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// "0a1b..." as bytes; none for a text that is not an even number of hexadecimal digits.
std::optional<Bytes> FromHex(std::string_view text);

} // namespace zorbel::Cipher
