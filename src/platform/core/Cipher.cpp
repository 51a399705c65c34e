/*
 * Encrypts and decrypts whole strings with AES-256-CBC, and turns Base64 and hexadecimal text into
 * bytes. Both cipher directions share one helper that checks the key and vector, runs OpenSSL's
 * init, update and final steps in that order, and trims the output. Bad input gives an empty
 * optional instead of an exception, so callers must test the result before using it.
 */
#include "platform/core/Cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace zorbel::Cipher {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(std::string_view input, const Bytes& key, const Bytes& iv, bool encrypt) {
    // OpenSSL gets the key and the vector as bare pointers and reads 32 and 16 bytes from them, so
    // a shorter one would be read past its end.
    if (key.size() != KEY_BYTES || iv.size() != IV_BYTES)
        return std::nullopt;
    const Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds at most one block: 16 bytes of plain text become 32 of cipher text.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int written = 0, last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // The update step writes the blocks it can complete. The final step writes the padded last
    // block when encrypting; when decrypting it checks and removes the padding, and so fails on a
    // text that was cut off mid-block.
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::optional<std::string> EncryptAes256Cbc(std::string_view plain, const Bytes& key, const Bytes& iv) {
    return Run(plain, key, iv, true);
}

std::optional<std::string> DecryptAes256Cbc(std::string_view cipher, const Bytes& key, const Bytes& iv) {
    return Run(cipher, key, iv, false);
}

std::string EncodeBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus the NUL that the encoder writes
    // at the end.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Line breaks and spaces are allowed between the groups, as many writers of Base64 put them.
    std::string packed;
    for (const char c : text)
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t')
            packed += c;
    if (packed.size() % 4 != 0)
        return std::nullopt;
    // The decoder writes exactly three bytes for four characters and no NUL, so this size needs no
    // spare byte.
    std::string bytes(packed.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(packed.size()));
    if (length < 0)
        return std::nullopt;
    // The block decoder counts the padding as bytes of zero.
    const std::size_t padding = packed.empty() ? 0 : (packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0);
    // "QUI=" decodes to 3 bytes and has one '=', which leaves 2.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    Bytes bytes;
    // The length is even, so `at + 1` stays inside the text. "1f" gives 1 * 16 + 15 = 31, and an
    // empty text gives an empty list, not none.
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const int high = digit(text[at]), low = digit(text[at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

} // namespace zorbel::Cipher
