/*
 * Converts bytes to padded Base64 text and back with OpenSSL's one-call block functions, giving
 * each a buffer of the largest size it can need and then cutting that to the true length.
 */
#include "platform/core/Base64.h"

#include <openssl/evp.h>

#include <vector>

namespace zorbel::Base64 {

std::string Encode(std::string_view bytes) {
    // Each started group of three bytes gives four characters, and the encoder adds a closing NUL:
    // 4 bytes need 4 * 2 + 1 = 9, of which 8 are kept.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes(3 * (text.size() / 4) + 1, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0)
        return std::nullopt;
    // The block decoder counts the padding as bytes of zero.
    std::size_t size = static_cast<std::size_t>(written);
    // One byte goes for each closing '=', so "QQ==" decodes to 3 bytes and keeps 1.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i)
        --size;
    bytes.resize(size);
    return bytes;
}

} // namespace zorbel::Base64
