#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on text. Every std::string of the game is UTF-8; lengths and positions here count characters (code
/// points), so no cut ever falls inside one. Letter case follows Unicode and no particular language.
namespace zorbel::Strings {

/// Broken sequences become U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

int Length(std::string_view text);
/// As much of the range as the text has; a negative count means all the rest.
std::string Substring(std::string_view text, int start, int count = -1);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
/// The value of a decimal digit of any script, or -1.
int DigitValue(char32_t character);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string PadLeft(std::string_view text, int length, char fill = ' ');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Unicode compatibility composition (NFKC).
std::string NormalizeCompatibility(std::string_view text);

/// Percent-encoding, for one part of an address.
std::string UrlEncode(std::string_view text);

} // namespace zorbel::Strings
