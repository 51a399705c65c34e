/*
 * Dresses a label in the font, alignment and colour of its fontClass when it starts, and again
 * whenever RefreshFont is called. The object must have a Label.
 */
#include "localization/SetFont.h"

#include "platform/ui/Label.h"

namespace zorbel {
namespace {

constexpr Color BILLING_COLOR{10 / 255.f, 14 / 255.f, 104 / 255.f, 1};
constexpr Color HIGHLIGHT_COLOR{0, 0, 0, 1};
constexpr Color THEME_COLOR{20 / 255.f, 20 / 255.f, 20 / 255.f, 1};
constexpr float LARGEST_SIZE = 100;

} // namespace

COMPONENT(SetFont);

void SetFont::RefreshFont() {
    const Ref<Label> label = GetComponent<Label>();
    switch (fontClass) {
    case FontClass::Billing:
        label->font = handlee;
        label->align = Alignment::Center;
        // Billing takes its colour whatever SetThemeColor says; PageTitle, PopupCurvedTitle and
        // NumberText leave the colour as it is.
        QelText::SetColor(BILLING_COLOR);
        break;
    case FontClass::PageTitle: label->font = courgette; break;
    case FontClass::PopupCurvedTitle: label->font = comfortaBold; break;
    case FontClass::HighlightedText:
        label->font = indieflower;
        if (SetThemeColor)
            QelText::SetColor(HIGHLIGHT_COLOR);
        break;
    case FontClass::NormalText:
        label->font = handlee;
        SetColor();
        break;
    case FontClass::NormalStylishText:
        label->font = courgette;
        SetColor();
        break;
    case FontClass::ButtonText:
        label->font = handlee;
        label->align = Alignment::Center;
        SetColor();
        break;
    case FontClass::NumberText: label->font = arial; break;
    }
    // Runs for each class, so a size set on the label before is replaced.
    label->fit = true;
    label->SetFontSize(LARGEST_SIZE);
}

// This method hides QelText::SetColor, so calls that pass a colour must name the base.
void SetFont::SetColor() {
    if (SetThemeColor)
        QelText::SetColor(THEME_COLOR);
}

} // namespace zorbel
