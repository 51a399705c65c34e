#include "foundation/ui/text/QelText.h"

#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(QelText);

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
        textPro->text = textPro->rightToLeft ? QelExtensions::ValidateRTL(text) : text;
    }
    OnTextChanged.Raise();
}

std::string QelText::Get() {
    if (!Check())
        return {};
    return textPro->rightToLeft ? QelExtensions::ValidateRTL(textPro->text) : textPro->text;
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
