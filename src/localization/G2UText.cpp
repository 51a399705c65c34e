/*
 * Rebuilds the label from prefix, translated row and suffix on each refresh, and logs every text
 * set through it with its row name.
 */
#include "localization/G2UText.h"

#include "foundation/QelLog.h"
#include "localization/TextStrings.h"

namespace zorbel {

COMPONENT(G2UText);

void G2UText::Refresh() {
    UnicodeText::Refresh();
    if (autoSetText && rowId)
        Set(prepend + TextStrings::Get(rowId->name) + append);
}

void G2UText::Set(const std::string& value) {
    QelLog::Info("G2U Text.Set: RowId {} Value: {}", rowId.value_or(RowName()).name, value);
    QelText::Set(value);
}

} // namespace zorbel
