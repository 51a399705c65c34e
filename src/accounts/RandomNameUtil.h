#pragma once

#include <string>

namespace zorbel {

/// Makes up display names for the player and for rivals.
class RandomNameUtil {
public:
    // TODO(accounts): draw an adjective and a noun from the naming options.
    static std::string GetRandomName() { return "Penguin"; }
};

} // namespace zorbel
