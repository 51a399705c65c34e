#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// An absolute address, taken apart.
struct Uri {
    std::string scheme;
    std::string authority;
    std::string pathAndQuery;
    std::string fragment;

    /// Throws std::invalid_argument for a text that is no absolute address.
    static Uri Parse(std::string_view text);
    std::string ToString() const;
};

} // namespace zorbel
