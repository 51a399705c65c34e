/*
 * Builds the text table column by column, one language at a time, from catalogues that are already
 * parsed. The constructor lays down the English first, because AddColumn holds each translation
 * against the English of the same row. Refuse only notes a problem and lets the work go on, so a
 * refused row still leaves a cell, perhaps an empty one, and every column stays as long as the
 * list of rows. Table and Plurals give out whatever has been gathered, so a caller has to look at
 * Problems before it uses them.
 */
#include "content/text/TableCompiler.h"

#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace zorbel::content {
namespace {

constexpr std::string_view ENGLISH = "EN";
constexpr std::string_view ARABIC = "AR";
/// The catalogue of the English is a template, whose header states no rule.
constexpr std::string_view ENGLISH_PLURAL_FORMS = "nplurals=2; plural=(n != 1);";

std::string JoinForms(const std::vector<std::string>& forms) {
    std::string cell;
    for (const std::string& form : forms)
        cell += (cell.empty() ? "" : std::string(1, PluralRule::FORM_SEPARATOR)) + form;
    return cell;
}

/// The digits of the places "{0}" to "{9}" in a text; nothing if it has a brace that is neither a place nor doubled.
std::optional<std::set<char>> ArgumentPlaces(std::string_view text) {
    // "{0} of {1}" gives the set 0 and 1, "{{0}}" gives an empty set, and "{10}" gives nothing,
    // because the third character is not the closing brace. As a set it forgets order and
    // repetition, so a translation may move a place or use it twice.
    std::set<char> places;
    while (!text.empty()) {
        // Doubled braces have to be tried first, or the test for a lone brace below would turn
        // them down.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            text.remove_prefix(2);
        } else if (text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}') {
            places.insert(text[1]);
            text.remove_prefix(3);
        } else if (text[0] == '{' || text[0] == '}') {
            return std::nullopt;
        } else {
            text.remove_prefix(1);
        }
    }
    return places;
}

bool IsArabicVowelMark(char32_t character) {
    return (character >= U'\u064B' && character <= U'\u0652') || character == U'\u0670';
}

} // namespace

std::string ShapeArabic(std::string_view plain) {
    std::u32string letters = Strings::ToUtf32(plain);
    // The marks have to go before the shaping, while each is still a character of its own. In
    // UTF-32 each takes exactly one element, so none can be cut in half.
    std::erase_if(letters, IsArabicVowelMark);
    const auto source = icu::UnicodeString::fromUTF8(Strings::ToUtf8(letters));

    // The spare unit leaves room for the closing zero that ICU writes, and keeps the buffer from
    // being empty when the text is.
    std::u16string shaped(static_cast<std::size_t>(source.length()) + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int length = u_shapeArabic(source.getBuffer(), source.length(), shaped.data(),
                                     static_cast<int>(shaped.size()), U_SHAPE_LETTERS_SHAPE, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("cannot shape \"{}\": {}", plain, u_errorName(status)));
    std::string result;
    // Lam and alef can merge into one character, so the result may be shorter than the source.
    // Only the length that ICU reports is taken, not the whole buffer.
    return icu::UnicodeString(shaped.data(), length).toUTF8String(result);
}

TableCompiler::TableCompiler(std::vector<std::string> rowNames, const Catalogue& englishCatalogue, HasGlyph glyphTest)
    : rows(std::move(rowNames)), hasGlyph(std::move(glyphTest)) {
    Column& column = columns.emplace_back();
    for (const CatalogueEntry* entry : InRowOrder(ENGLISH, englishCatalogue)) {
        english.push_back(entry ? Strings::Trim(entry->english) : "");
        englishPlural.push_back(entry ? Strings::Trim(entry->englishPlural) : "");
        column.push_back(englishPlural.back().empty() ? english.back()
                                                      : JoinForms({english.back(), englishPlural.back()}));
        // InRowOrder has already reported the missing row. Checking its cell as well would add a
        // second complaint about an empty text.
        if (!entry)
            continue;
        CheckCell(ENGLISH, entry->row, english.back());
        if (!englishPlural.back().empty())
            CheckCell(ENGLISH, entry->row, englishPlural.back());
    }
    plurals.push_back(fmt::format("{}\t{}", ENGLISH, ENGLISH_PLURAL_FORMS));
}

void TableCompiler::AddColumn(std::string_view code, const Catalogue& catalogue, std::string_view pluralForms) {
    const auto rule = PluralRule::Parse(pluralForms);
    const bool needsRule = std::ranges::any_of(englishPlural, [](const std::string& text) { return !text.empty(); });
    // An unreadable rule matters only if some English row has a plural. Otherwise the language
    // gets the rule with a single form, which is written out below.
    if (!rule && needsRule)
        Refuse(code, "Plural-Forms", fmt::format("the header's rule \"{}\" does not read as gettext's", pluralForms));
    plurals.push_back(fmt::format("{}\t{}", code, rule ? pluralForms : "nplurals=1; plural=0;"));

    Column column;
    // Each turn adds exactly one cell, so the size before the push is the number of the row: 0 for
    // the first, 1 for the second. A missing entry must add its empty cell too, or all later texts
    // would slip up a row.
    for (const CatalogueEntry* entry : InRowOrder(code, catalogue))
        column.push_back(entry ? Translation(code, *entry, column.size(), rule.value_or(PluralRule())) : "");
    columns.push_back(std::move(column));
}

std::string TableCompiler::Table() const {
    std::string table;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        table += rows[row];
        // The index goes unchecked. It relies on the constructor and AddColumn giving every column
        // one cell for each row.
        for (const Column& column : columns)
            table += '\t' + column[row];
        table += '\n';
    }
    return table;
}

std::string TableCompiler::Plurals() const {
    return Strings::Join(plurals, "\n") + "\n";
}

std::vector<const CatalogueEntry*> TableCompiler::InRowOrder(std::string_view code, const Catalogue& catalogue) {
    // The pointers lead into the caller's catalogue, so they are good only as long as it lives.
    std::vector<const CatalogueEntry*> entries(rows.size());
    for (const CatalogueEntry& entry : catalogue) {
        const auto row = std::ranges::find(rows, entry.row);
        if (row == rows.end())
            Refuse(code, entry.row, "there is no such row");
        else if (std::exchange(entries[static_cast<std::size_t>(row - rows.begin())], &entry))
            Refuse(code, entry.row, "the row is given twice");
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!entries[row])
            Refuse(code, rows[row], "the row is missing");
    }
    return entries;
}

std::string TableCompiler::Translation(std::string_view code, const CatalogueEntry& entry, std::size_t row,
                                       const PluralRule& rule) {
    // Both sides are trimmed, so a difference in outer spaces alone does not count. The plural is
    // compared too, as a change to it puts the forms out of step just as well.
    if (entry.fuzzy || Strings::Trim(entry.english) != english[row] ||
        Strings::Trim(entry.englishPlural) != englishPlural[row])
        Refuse(code, entry.row, fmt::format("out of step with the English, which is \"{}\"", english[row]));

    if (entry.waitsForTranslation) {
        if (Strings::Trim(entry.translation) != english[row])
            Refuse(code, entry.row, "translated, but still marked as waiting for its translation");
        waiting.push_back(fmt::format("{} {}", code, entry.row));
    }
    if (englishPlural[row].empty()) {
        if (!entry.forms.empty())
            Refuse(code, entry.row, "the English has no number to take plural forms");
        return Form(code, entry.row, entry.translation, english[row]);
    }
    // A rule with three forms refuses an entry that has two. The forms that are there still go
    // through their own checks below, so their faults show in the same run.
    if (entry.forms.size() != static_cast<std::size_t>(rule.Forms()))
        Refuse(code, entry.row,
               fmt::format("a text with a number needs the {} forms of the language's Plural-Forms, not {}",
                           rule.Forms(), entry.forms.size()));
    std::vector<std::string> forms;
    // The forms are measured against the English plural, since the singular may do without the
    // number. With "One ball" and "{0} balls", each form needs its {0}.
    for (const std::string& form : entry.forms)
        forms.push_back(Form(code, entry.row, form, englishPlural[row]));
    return JoinForms(forms);
}

std::string TableCompiler::Form(std::string_view code, std::string_view row, std::string_view translation,
                                const std::string& englishText) {
    std::string cell = Strings::Trim(translation);
    const auto places = ArgumentPlaces(cell);
    // An empty cell or a stray brace is left to CheckCell, so that one fault does not bring two
    // complaints.
    if (!cell.empty() && places && places != ArgumentPlaces(englishText))
        Refuse(code, row, fmt::format("the argument places differ from those of \"{}\"", englishText));

    if (code == ARABIC) {
        // A right-to-left label reverses runs of Latin letters, and the tag with them.
        if (Strings::Contains(cell, "<br>"))
            Refuse(code, row, "<br> does not work in right-to-left text");
        cell = ShapeArabic(cell);
    }
    // This comes after the shaping, so the fonts are asked for the joined letters that the table
    // will really hold, not for the plain ones.
    CheckCell(code, row, cell);
    return cell;
}

void TableCompiler::CheckCell(std::string_view code, std::string_view row, const std::string& cell) {
    if (cell.empty())
        Refuse(code, row, "the text is empty");
    if (!ArgumentPlaces(cell))
        Refuse(code, row, "a brace is not part of an argument place such as {0}");

    const std::u32string characters = Strings::ToUtf32(cell);
    // The set brings each character up once, so a letter that no font has is reported once for the
    // cell, however often it occurs.
    for (char32_t character : std::set(characters.begin(), characters.end())) {
        if (character < U' ')
            Refuse(code, row, "a line break or tab in the text; write <br> for a new line");
        else if (!hasGlyph(character))
            Refuse(code, row,
                   fmt::format("no font has \"{}\" (U+{:04X})", Strings::ToUtf8(character), std::uint32_t{character}));
    }
}

void TableCompiler::Refuse(std::string_view code, std::string_view row, std::string_view reason) {
    problems.push_back(fmt::format("{} {}: {}", code, row, reason));
}

} // namespace zorbel::content
