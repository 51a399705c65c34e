/*
 * Handles UTF-8 text by decoding it one code point at a time with ICU. Next is the single decoding
 * step, and counting, cutting, trimming and conversion are loops over it. Case mapping goes
 * through UTF-32 and back, while splitting, joining and percent-encoding work on bytes directly.
 * Functions take views and return new strings, so results don't depend on the lifetime of the
 * input.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace zorbel::Strings {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The character at `position`, which moves past it.
char32_t Next(std::string_view text, std::size_t& position) {
    // A malformed sequence yields U+FFFD and still moves the position on, which is what lets the
    // loops over a text end.
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), position, text.size(), character);
    return static_cast<char32_t>(character);
}

std::string_view Skip(std::string_view text, int count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count)
        Next(text, position);
    return text.substr(position);
}

// Maps one character to one, so the count of characters stays the same; "ß" therefore has no
// two-letter upper case here.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<UChar32>(character)));
    return ToUtf8(characters);
}

} // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();)
        characters += Next(text, position);
    return characters;
}

std::string ToUtf8(char32_t character) {
    // The unsafe append below checks nothing, so surrogates and values above U+10FFFF must be
    // replaced first.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = REPLACEMENT;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return {bytes, length};
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text)
        bytes += ToUtf8(character);
    return bytes;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t position = 0; position < text.size(); ++length)
        Next(text, position);
    return length;
}

std::string Substring(std::string_view text, int start, int count) {
    text = Skip(text, start);
    // What remains after count characters is measured in bytes and cut off. For "héllo", 1, 2 the
    // text is "éllo", the remainder "lo" is 2 bytes, and "él" stays.
    if (count >= 0)
        text.remove_suffix(Skip(text, count).size());
    return std::string(text);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}
bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

int DigitValue(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    // Other numeric characters, such as "½", are no decimal digits and give -1.
    return u_isdigit(code) ? u_charDigitValue(code) : -1;
}

std::string TrimStart(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (!IsWhiteSpace(Next(text, position)))
            return std::string(text.substr(start));
    }
    return {};
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    // Walks forward, as decoding does, and remembers the end of the last character that isn't
    // white space: for "a b " that end goes from 1 to 3. It stays 0 for a blank text.
    for (std::size_t position = 0; position < text.size();)
        if (!IsWhiteSpace(Next(text, position)))
            end = position;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}
bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string PadLeft(std::string_view text, int length, char fill) {
    // Counts characters, not bytes, and returns a text that is already long enough whole: "7"
    // padded to 3 with '0' is "007".
    return std::string(std::max(length - Length(text), 0), fill).append(text);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}
std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case also brings together lower-case variants that share a capital, such as "σ" and
    // "ς".
    return ToUpper(a) == ToUpper(b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix is cut to all it has and so compares unequal; an empty prefix
    // fits any text.
    return EqualsIgnoreCase(Substring(text, 0, Length(prefix)), prefix);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap: "aa" to "b" turns "aaa" into "ba". An empty
    // `from` leaves the text as it is.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 again and again without shortening the text, so
        // it gives the whole text as one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        // "a,,b" gives three pieces with Keep and two with Drop. An empty text gives one empty
        // piece or none.
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || empty == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string NormalizeCompatibility(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    // Without the normalization data the text comes back unchanged. ICU owns the instance, so it
    // isn't deleted here.
    if (U_FAILURE(status))
        return std::string(text);
    std::string normalized;
    return normalizer->normalize(icu::UnicodeString::fromUTF8(text), status).toUTF8String(normalized);
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    // Goes byte by byte, so a character beyond ASCII becomes several escapes: "é" is "%C3%A9".
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace zorbel::Strings
