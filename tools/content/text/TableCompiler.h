#pragma once

#include "content/text/Catalogue.h"
#include "platform/core/PluralRule.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::content {

/// Replaces each letter of an Arabic text by the form that joins it to its neighbours, in reading order, as the table
/// keeps it. Vowel marks are dropped: their presentation forms take room of their own and would tear the word apart.
std::string ShapeArabic(std::string_view plain);

/// Turns catalogues into the columns of the text table, and collects every reason to refuse them, so that a translator
/// sees them all in one run.
class TableCompiler {
public:
    using HasGlyph = std::function<bool(char32_t)>;

    /// Starts the table with its English column. `rows` names the text rows in table order.
    TableCompiler(std::vector<std::string> rows, const Catalogue& english, HasGlyph hasGlyph);

    /// `pluralForms` is the catalogue's Plural-Forms header, which a language whose texts have numbers needs.
    void AddColumn(std::string_view code, const Catalogue& catalogue, std::string_view pluralForms = {});

    /// One line each, naming the language and the row.
    const std::vector<std::string>& Problems() const { return problems; }
    /// The texts that wait for their translation, shown in English meanwhile: one line each, naming the language and
    /// the row.
    const std::vector<std::string>& Waiting() const { return waiting; }
    /// A line for each row: its name and then its cells, with tabs between.
    /// A text with a number keeps its forms in one cell, with PluralRule::FORM_SEPARATOR between them.
    std::string Table() const;
    /// A line for each language: its code and its Plural-Forms, with a tab between.
    std::string Plurals() const;

private:
    using Column = std::vector<std::string>;

    /// The catalogue's entry for each row, or null where it has none.
    std::vector<const CatalogueEntry*> InRowOrder(std::string_view code, const Catalogue& catalogue);
    std::string Translation(std::string_view code, const CatalogueEntry& entry, std::size_t row,
                            const PluralRule& rule);
    /// One form of a translation, shaped where the script needs it.
    std::string Form(std::string_view code, std::string_view row, std::string_view translation,
                     const std::string& english);
    void CheckCell(std::string_view code, std::string_view row, const std::string& cell);
    void Refuse(std::string_view code, std::string_view row, std::string_view reason);

    std::vector<std::string> rows;
    HasGlyph hasGlyph;
    std::vector<Column> columns;
    /// The English of each row, and its plural where it has a number.
    std::vector<std::string> english, englishPlural;
    std::vector<std::string> plurals;
    std::vector<std::string> problems, waiting;
};

} // namespace zorbel::content
