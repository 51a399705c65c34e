/*
 * Builds the labels that draw their text from the text table. RowText runs the cycle: Refresh asks
 * the subclass's Compose for the text, wraps it in prepend and append and passes it to Set, at
 * creation and on each change of language. With autoSetText off, Refresh leaves the text alone.
 */
#include "localization/RowText.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/config/AppConfig.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"

namespace zorbel {

COMPONENT(RowText);
COMPONENT(FmtRowText);
COMPONENT(MultiTagRowText);

void RowText::OnCreate() {
    QelText::OnCreate();
    TextStrings::LanguageChanged.Add(this, &RowText::Refresh);
    if (!hasSet)
        Refresh();
}

void RowText::Refresh() {
    if (autoSetText)
        Set(prepend + Compose() + append);
}

void RowText::Set(const std::string& value) {
    // Refresh comes through here too, but the flag is read only in OnCreate, so it does not block
    // later refreshes.
    hasSet = true;
    QelText::Set(value);
}

TextId RowText::getRowId(const RowName& row) const {
    if (const auto id = ParseEnum<TextId>(row.name))
        return *id;
    QelLog::Error("Invalid text Row Id :{} on {}", row.name, QelStringLib::GetPath(Owner(), true));
    return TextId::HEADER_CODE;
}

FmtRowText::FmtRowText() : param(std::to_string(AppConfig::PlusBallsCount)) {}

std::string FmtRowText::Compose() const {
    // A whole number counts, so that the row takes the form the language gives it.
    if (const auto count = ParseInt(param))
        return Format(TextStrings::GetForCount(RowId(), *count), param);
    return TextStrings::GetFmt(RowId(), param);
}

std::string MultiTagRowText::Compose() const {
    std::vector<std::string> texts;
    for (const RowName& row : rowIds)
        texts.push_back(TextStrings::Get(getRowId(row)));
    // With both flags on the line break comes first: the texts A and B become A, a line break,
    // then ": B".
    return Strings::Join(texts, std::string(addNewLine ? "\n" : "") + (semiColon ? ": " : ""));
}

} // namespace zorbel
