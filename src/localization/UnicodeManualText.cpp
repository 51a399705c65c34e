/*
 * Switches a label between translated words and plain figures, with isUnicode recording whether
 * SetPlain has to put the original font back.
 */
#include "localization/UnicodeManualText.h"

#include "localization/TextStrings.h"

namespace zorbel {

COMPONENT(UnicodeManualText);

void UnicodeManualText::OnCreate() {
    QelText::OnCreate();
    const Font font = GetFontPro();
    // Without the first test, two empty fonts could count as a match.
    isUnicode = font && font == TextStrings::Instance()->unicodeFontPro;
}

void UnicodeManualText::SetUnicode(const std::string& val) {
    if (TextStrings::Instance()->IsUnicode())
        isUnicode = true;
    Set(val);
}

void UnicodeManualText::SetPlain(const std::string& val) {
    if (isUnicode)
        SetFont(origFontPro);
    isUnicode = false;
    Set(val);
}

} // namespace zorbel
