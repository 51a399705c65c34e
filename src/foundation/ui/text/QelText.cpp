#include "foundation/ui/text/QelText.h"

#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(QelText);

namespace {

/// Reverses the Latin runs, but leaves tags and line breaks as they are: a reversed tag would be shown as text.
std::string ReorderForRTL(std::string_view text) {
    std::string reordered;
    while (true) {
        const auto markStart = text.find_first_of("<\n");
        const auto markEnd = markStart != text.npos && text[markStart] == '<' ? text.find('>', markStart) : markStart;
        if (markEnd == text.npos)
            return reordered + QelExtensions::ValidateRTL(text);
        reordered += QelExtensions::ValidateRTL(text.substr(0, markStart));
        reordered += text.substr(markStart, markEnd + 1 - markStart);
        text.remove_prefix(markEnd + 1);
    }
}

} // namespace

void QelText::OnCreate() {
    textPro = GetComponent<Label>();
    if (textPro && !origFontPro)
        origFontPro = textPro->font;
}

bool QelText::Check() {
    if (!textPro) {
        QelText::OnCreate();
        SetCJKFont();
    }
    return static_cast<bool>(textPro);
}

void QelText::Set(const std::string& text) {
    if (Check()) {
        textPro->rightToLeft = isForcedRTL || (allowRTL && TextStrings::IsRTL());
        textPro->text = textPro->rightToLeft ? ReorderForRTL(text) : text;
    }
    OnTextChanged.Raise();
}

std::string QelText::Get() {
    if (!Check())
        return {};
    return textPro->rightToLeft ? ReorderForRTL(textPro->text) : textPro->text;
}

bool QelText::GetRTL() const {
    return textPro && textPro->rightToLeft;
}

void QelText::SetCJKFont() {
    if (!origFontPro || !TextStrings::HasInstance())
        return;
    const auto texts = TextStrings::Instance();
    if (texts->CJK_UnicodeFont && texts->IsCJK())
        origFontPro.AddFallback(texts->CJK_UnicodeFont);
}

Ref<Label> QelText::GetLabel() {
    Check();
    return textPro;
}

Font QelText::GetFontPro() {
    return Check() ? textPro->font : Font();
}

void QelText::SetFont(Font font) {
    if (Check() && font)
        textPro->font = font;
}

void QelText::SetFontMaterial(const FontMaterial& material) {
    if (Check())
        textPro->SetFontMaterial(material);
}

void QelText::SetMargin(float left, float top, float right, float bottom) {
    if (Check())
        textPro->margin = {left, top, right, bottom};
}

void QelText::SetSpacing(float spacing) {
    if (Check())
        textPro->spacing = spacing;
}

void QelText::SetColor(Color color) {
    if (Check())
        textPro->color = color;
}

void QelText::SetFontSize(int size) {
    if (Check())
        textPro->SetFontSize(static_cast<float>(size));
}

void QelText::SetBestFit(bool bestFit) {
    if (Check())
        textPro->fit = bestFit;
}

bool QelText::GetBestFit() {
    return Check() && textPro->fit;
}

int QelText::GetBestFitFontSize() {
    if (!Check())
        return 0;
    const bool wasFitting = std::exchange(textPro->fit, true);
    const int size = static_cast<int>(textPro->FontSize());
    textPro->fit = wasFitting;
    return size;
}

} // namespace zorbel
