/*
 * Refreshes a label's font at creation and on every change of language, both times through the
 * virtual Refresh, so a subclass's override is what runs.
 */
#include "localization/UnicodeText.h"

#include "localization/TextStrings.h"

namespace zorbel {

COMPONENT(UnicodeText);

void UnicodeText::OnCreate() {
    QelText::OnCreate();
    TextStrings::LanguageChanged.Add(this, &UnicodeText::Refresh);
    Refresh();
}

void UnicodeText::Refresh() {
    SetCJKFont();
}

} // namespace zorbel
