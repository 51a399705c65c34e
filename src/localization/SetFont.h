#pragma once

#include "localization/UnicodeText.h"
#include "platform/core/Enum.h"
#include "platform/text/Font.h"

namespace zorbel {

/// Gives its label one of the house styles before the first frame.
class SetFont : public UnicodeText {
public:
    MEMBER_ENUM(FontClass, Billing, PageTitle, PopupCurvedTitle, HighlightedText, NormalText, NormalStylishText,
                ButtonText, NumberText);

    FontClass fontClass = FontClass::Billing;
    bool SetThemeColor = false;
    Font courgette = Font::Title();
    Font handlee = Font::Body();
    Font indieflower = Font::Body();
    Font comfortaBold = Font::Title();
    Font arial = Font::Title();
    FIELDS(fontClass, SetThemeColor, courgette, handlee, indieflower, comfortaBold, arial)

    void RefreshFont();
    /// Applies the theme's text colour, if `SetThemeColor` asks for it.
    void SetColor();

private:
    void OnStart() override { RefreshFont(); }
};

} // namespace zorbel
