#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

/// The halves from which display names are made, in the text resource "PlayerNamingOptions".
struct PlayerNamingOptions {
    std::vector<std::string> Adjectives;
    std::vector<std::string> Nouns;
    FIELDS(Adjectives, Nouns)
};

/// Makes up display names for the player and for rivals: an adjective and a noun, and a number after a short pair.
class RandomNameUtil {
public:
    static constexpr const char* RESOURCE = "PlayerNamingOptions";
    /// The characters that a pair may take before it needs no number.
    static constexpr int NAME_LENGTH = 8;

    static std::string GetRandomName();
    /// The name for a pair, with the draw of its number.
    static std::string MakeName(const std::string& adjective, const std::string& noun, int (*draw)(int, int));
};

} // namespace zorbel
