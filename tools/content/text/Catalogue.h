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
    /// A message with a number: gettext's msgid_plural, and its msgstr[0], msgstr[1] and so on, one for each of the
    /// language's plural forms. Empty for a message without.
    std::string englishPlural;
    std::vector<std::string> forms;
    /// Its English stands in for the translation that it waits for: the comment "# waits for its translation" above
    /// it, which scripts/add-text writes and the translator takes away.
    bool waitsForTranslation = false;
};

using Catalogue = std::vector<CatalogueEntry>;

/// Reads a .po or .pot file, leaving out its header and its obsolete messages. Throws std::runtime_error, naming the
/// line, for anything else than comments and messages.
Catalogue ParseCatalogue(std::string_view source);
/// The value of the header's Plural-Forms line, such as "nplurals=2; plural=(n != 1);", or empty.
std::string PluralFormsOf(std::string_view source);

} // namespace zorbel::content
