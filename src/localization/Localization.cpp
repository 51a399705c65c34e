/*
 * Reads the text table and the plural rules from resources into memory, once, when Instance is
 * first called. The rows stand in the order of the TextId values: three header rows made from
 * LANGUAGES, then one for each line of the file, so an id serves directly as an index. A row picks
 * a cell by its column and then one of the forms inside it, using the plural rule of the same
 * column when a count is given.
 */
#include "localization/Localization.h"

#include "foundation/QelLog.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace zorbel {
namespace {

constexpr std::string_view TABLE_FILE = "text/table";
constexpr std::string_view PLURALS_FILE = "text/plurals";

/// The forms of a cell, one for a text without a number.
std::vector<std::string> FormsOf(const std::string& cell) {
    return Strings::Split(cell, PluralRule::FORM_SEPARATOR);
}

LocalizationRow HeaderRow(std::string_view Language::* property) {
    LocalizationRow::Cells cells;
    std::ranges::copy(LANGUAGES | std::views::transform(property), cells.begin());
    return LocalizationRow(std::move(cells));
}

/// A line of the table is the row's name and then its cells.
LocalizationRow ReadRow(std::string_view line, std::string_view name) {
    std::vector<std::string> fields = Strings::Split(line, '\t');
    // The name check catches a table whose rows stand in another order than TextId; the field
    // count, 24 for 23 languages, catches one with too few or too many columns.
    if (fields.size() != 1 + LANGUAGES.size() || fields.front() != name)
        throw std::runtime_error(fmt::format("The text table lacks row {}; build the content again", name));
    LocalizationRow::Cells cells;
    std::move(fields.begin() + 1, fields.end(), cells.begin());
    return LocalizationRow(std::move(cells));
}

} // namespace

LocalizationRow::LocalizationRow(Cells texts) : cells(std::move(texts)) {
    for (std::string& cell : cells)
        cell = Strings::Trim(cell);
}

std::string LocalizationRow::GetStringDataByIndex(int index) const {
    if (index < 0 || index >= Length())
        return {};
    return FormsOf(cells[static_cast<std::size_t>(index)]).back();
}

std::string LocalizationRow::GetStringDataForCount(int index, long long count) const {
    if (index < 0 || index >= Length())
        return {};
    const std::vector<std::string> forms = FormsOf(cells[static_cast<std::size_t>(index)]);
    const auto form =
        static_cast<std::size_t>(Localization::Instance().plurals[static_cast<std::size_t>(index)].FormOf(count));
    // A rule may ask for more forms than the text has: form 2 of a cell with two forms gives its
    // last, and a text without a number gives its only one.
    return forms[std::min(form, forms.size() - 1)];
}

int LocalizationRow::FormCount(int index) const {
    if (index < 0 || index >= Length())
        return 0;
    return static_cast<int>(FormsOf(cells[static_cast<std::size_t>(index)]).size());
}

std::string LocalizationRow::GetStringData(std::string_view colID) const {
    const auto language = std::ranges::find(LANGUAGES, colID, &Language::code);
    // An unknown code makes find return the end, so the index becomes 23, which is no column, and
    // the result is empty.
    return GetStringDataByIndex(static_cast<int>(language - LANGUAGES.begin()));
}

std::string LocalizationRow::ToString() const {
    std::string text;
    for (std::size_t column = 0; column < cells.size(); ++column)
        text += fmt::format("{{{} : {}}} ", LANGUAGES[column].code, cells[column]);
    return text;
}

const Localization& Localization::Instance() {
    static const Localization instance;
    return instance;
}

Localization::Localization()
    : Rows{HeaderRow(&Language::code), HeaderRow(&Language::nativeName), HeaderRow(&Language::systemName)} {
    for (rowIds id : EnumValues<rowIds>())
        rowNames.emplace_back(EnumName(id));

    std::vector<std::string> lines = Strings::Split(Resources::LoadText(TABLE_FILE).value_or(""), '\n');
    // Pads a short file with empty lines, which ReadRow then rejects with the name of the first
    // lacking row, and cuts off what follows the last row, such as an empty piece after a closing
    // line break.
    lines.resize(rowNames.size() - Rows.size());
    Rows.reserve(rowNames.size());
    // Rows.size() is the id of the row about to be added, 3 for the first line of the file.
    for (const std::string& line : lines)
        Rows.push_back(ReadRow(line, rowNames[Rows.size()]));

    for (const std::string& line : Strings::Split(Resources::LoadText(PLURALS_FILE).value_or(""), '\n')) {
        const std::vector<std::string> fields = Strings::Split(line, '\t');
        const auto language = std::ranges::find(LANGUAGES, fields.front(), &Language::code);
        // Malformed lines and unknown languages are passed over; a language without a valid line
        // keeps the default PluralRule.
        if (fields.size() != 2 || language == LANGUAGES.end())
            continue;
        if (const auto rule = PluralRule::Parse(fields[1]))
            plurals[static_cast<std::size_t>(language - LANGUAGES.begin())] = *rule;
    }
}

const LocalizationRow* Localization::GetRow(rowIds id) const {
    if (const auto index = static_cast<std::size_t>(id); index < Rows.size())
        return &Rows[index];
    QelLog::Error("{} not found: ex.Message ", static_cast<int>(id));
    return nullptr;
}

const LocalizationRow* Localization::GetRow(std::string_view name) const {
    if (const auto id = ParseEnum<rowIds>(name))
        return GetRow(*id);
    QelLog::Error("{} is not a member of the rowIds enumeration.", name);
    return nullptr;
}

} // namespace zorbel
