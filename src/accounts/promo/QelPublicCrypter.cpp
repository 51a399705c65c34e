/*
 * Translates between plain text and Base64 of AES-encrypted bytes. The text-level calls share one
 * key and vector, read from hex on first use, and then decode and decrypt, or encrypt and encode.
 * The byte-level calls beneath them throw on bad input; the text-level ones catch that, log it and
 * return the caller's default.
 */
#include "accounts/promo/QelPublicCrypter.h"

#include "foundation/QelLog.h"

#include "PromoCipherKeys.h"

#include <stdexcept>

namespace zorbel {
namespace {

void Require(bool present, const char* argument) {
    if (!present)
        throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + argument + "')");
}

} // namespace

void QelPublicCrypter::Check() {
    if (!initialized)
        Initialize();
}

void QelPublicCrypter::Initialize() {
    QelLog::Dbg("Initializing the KorvaAPICrypter");
    // Hex that cannot be parsed leaves the key or vector empty. Nothing fails here; the byte-level
    // calls refuse an empty one later, so a text then yields the default.
    key = Cipher::FromHex(PromoCipherKeys::KEY).value_or(Cipher::Bytes());
    iv = Cipher::FromHex(PromoCipherKeys::IV).value_or(Cipher::Bytes());
    initialized = true;
}

std::string QelPublicCrypter::Decrypt(std::string_view text, std::string_view defaultValue) {
    Check();
    // An empty text is answered before the try, so it leaves no error in the log.
    if (text.empty())
        return std::string(defaultValue);
    try {
        const auto bytes = Cipher::DecodeBase64(text);
        // Thrown only to reach the handler below, which treats bad Base64 like a failed
        // decryption.
        if (!bytes)
            throw std::runtime_error("The input is not a valid Base-64 string.");
        return DecryptStringFromBytes_Aes(*bytes, key, iv);
    } catch (const std::exception& failure) {
        QelLog::Error("KorvaCrypter.Decrypt Error : {}", failure.what());
        return std::string(defaultValue);
    }
}

std::string QelPublicCrypter::Encrypt(std::string_view text, std::string_view defaultValue) {
    Check();
    if (text.empty())
        return std::string(defaultValue);
    try {
        return Cipher::EncodeBase64(EncryptStringToBytes_Aes(text, key, iv));
    } catch (const std::exception& failure) {
        QelLog::Error("KorvaCrypter.Encrypt Error : {}", failure.what());
        return std::string(defaultValue);
    }
}

std::string QelPublicCrypter::EncryptStringToBytes_Aes(std::string_view plainText, const Cipher::Bytes& key,
                                                       const Cipher::Bytes& iv) {
    Require(!plainText.empty(), "plainText");
    Require(!key.empty(), "Key");
    Require(!iv.empty(), "IV");
    // The cipher reports failure as an empty result, turned into an exception below so that
    // Encrypt has a single path for failures.
    if (auto cipher = Cipher::EncryptAes256Cbc(plainText, key, iv))
        return *cipher;
    throw std::runtime_error("Specified key or initialization vector is not a valid size for this algorithm.");
}

std::string QelPublicCrypter::DecryptStringFromBytes_Aes(std::string_view cipherText, const Cipher::Bytes& key,
                                                         const Cipher::Bytes& iv) {
    Require(!cipherText.empty(), "cipherText");
    Require(!key.empty(), "Key");
    Require(!iv.empty(), "IV");
    if (auto plain = Cipher::DecryptAes256Cbc(cipherText, key, iv))
        return *plain;
    throw std::runtime_error("Padding is invalid and cannot be removed.");
}

} // namespace zorbel
