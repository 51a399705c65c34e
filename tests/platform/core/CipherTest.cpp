/*
 * Checks AES-256-CBC, Base64 and hex against a fixed key and IV, with failures reported as empty
 * optionals.
 */
#include "platform/core/Cipher.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

const Cipher::Bytes KEY = *Cipher::FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const Cipher::Bytes IV = *Cipher::FromHex("0f0e0d0c0b0a09080706050403020100");

TEST(Cipher, EnciphersAsTheStandardToolsDoAndOpensWhatItEnciphered) {
    const auto cipher = Cipher::EncryptAes256Cbc("Zorbel", KEY, IV);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Cipher::EncodeBase64(*cipher), "xWjv9QTZT9GJ/MauGYLP7Q==");
    // 1000 bytes are no multiple of the 16-byte block, so this covers many chained blocks as well
    // as the padding of the last.
    const std::string long_text(1000, 'p');
    EXPECT_EQ(Cipher::DecryptAes256Cbc(*Cipher::EncryptAes256Cbc(long_text, KEY, IV), KEY, IV), long_text);
    EXPECT_EQ(Cipher::DecodeBase64("xWjv9QTZ\nT9GJ/MauGYLP7Q=="), cipher);
}

TEST(Cipher, RefusesAWrongKeyABrokenTextAndBadSettings) {
    const std::string cipher = *Cipher::EncryptAes256Cbc("Zorbel", KEY, IV);
    Cipher::Bytes otherKey = KEY;
    otherKey[0] ^= 1;
    // Compares texts rather than expecting a failure, since a wrong key can by chance leave
    // padding that looks valid and so yield garbage.
    EXPECT_NE(Cipher::DecryptAes256Cbc(cipher, otherKey, IV), "Zorbel");
    // Ten bytes are less than one block; below, a 16-byte key is too short for AES-256.
    EXPECT_FALSE(Cipher::DecryptAes256Cbc(cipher.substr(0, 10), KEY, IV));
    EXPECT_FALSE(Cipher::EncryptAes256Cbc("Zorbel", Cipher::Bytes(16), IV));
    EXPECT_FALSE(Cipher::DecodeBase64("abc"));
    EXPECT_FALSE(Cipher::FromHex("0g"));
    EXPECT_FALSE(Cipher::FromHex("abc"));
}

} // namespace
} // namespace zorbel
