#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorbel::content {

/// One message of a gettext catalogue. Its context is the name of a text row.
struct CatalogueEntry {
    std::string row;
    std::string english;
    std::string translation;
    /// Marked by gettext's tools as made for another English text.
    bool fuzzy = false;
};

using Catalogue = std::vector<CatalogueEntry>;

/// Reads a .po or .pot file, leaving out its header and its obsolete messages. Throws std::runtime_error, naming the
/// line, for anything else than comments and singular messages.
Catalogue ParseCatalogue(std::string_view source);

} // namespace zorbel::content
