#pragma once

#include "platform/core/Cipher.h"

#include <string>
#include <string_view>

namespace zorbel {

/// Opens the game's enciphered resources: Base64 text of AES-256-CBC with PKCS#7 padding. The key and vector are the
/// build's own settings, and are never written to the log.
class QelPublicCrypter {
public:
    /// The plain text, or `defaultValue` for an empty text or one that does not open.
    static std::string Decrypt(std::string_view text, std::string_view defaultValue);
    static std::string Encrypt(std::string_view text, std::string_view defaultValue);
    static void Check();

    /// Each throws std::invalid_argument naming the argument that is missing: "plainText" or "cipherText", "Key", "IV".
    static std::string EncryptStringToBytes_Aes(std::string_view plainText, const Cipher::Bytes& key,
                                                const Cipher::Bytes& iv);
    static std::string DecryptStringFromBytes_Aes(std::string_view cipherText, const Cipher::Bytes& key,
                                                  const Cipher::Bytes& iv);

private:
    static void Initialize();

    static inline bool initialized = false;
    static inline Cipher::Bytes key, iv;
};

} // namespace zorbel
