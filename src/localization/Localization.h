#pragma once

#include "localization/Languages.h"
#include "localization/TextId.h"
#include "platform/core/PluralRule.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// One text in every language, in the order of LANGUAGES.
class LocalizationRow {
public:
    using Cells = std::array<std::string, LANGUAGES.size()>;

    /// Trims each cell.
    explicit LocalizationRow(Cells cells);

    static constexpr int Length() { return static_cast<int>(LANGUAGES.size()); }
    /// Empty for an index that is no column. Of a text with a number, its last form, which the most numbers take.
    std::string GetStringDataByIndex(int index) const;
    /// The form that the language of the column gives that many, for a text with a number; else the text.
    std::string GetStringDataForCount(int index, long long count) const;
    /// How many forms the column's text has: one for a text without a number, and none for an index that is no column.
    int FormCount(int index) const;
    std::string operator[](int index) const { return GetStringDataByIndex(index); }
    /// Empty for anything but a language's exact code.
    std::string GetStringData(std::string_view colID) const;
    std::string ToString() const;

private:
    Cells cells;
};

/// The text table: every row of TextId in every language. It is read on first use from the file that the content build
/// makes of the catalogues in content/text/, and never changes. Screens ask TextStrings, which knows the language.
class Localization {
public:
    using rowIds = TextId;

    static const Localization& Instance();

    /// Null, with an error in the log, when there is no such row.
    const LocalizationRow* GetRow(rowIds id) const;
    const LocalizationRow* GetRow(std::string_view name) const;
    const LocalizationRow* GetGenRow(rowIds id) const { return GetRow(id); }
    const LocalizationRow* GetGenRow(std::string_view name) const { return GetRow(name); }

    /// Both are indexed by the value of a row's id.
    std::vector<std::string> rowNames;
    std::vector<LocalizationRow> Rows;
    /// Each language's rule for the forms of a number, in the order of LANGUAGES.
    std::array<PluralRule, LANGUAGES.size()> plurals;

private:
    Localization();
};

} // namespace zorbel
