/*
 * Shows one language as selected or not by comparing its stored code with the current one in
 * TextStrings. Set must run first, as it supplies the code, the image and the callback that the
 * other methods use.
 */
#include "localization/LanguageButton.h"

#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"

#include <utility>

namespace zorbel {

COMPONENT(LanguageButton);

void LanguageButton::Set(const std::string& nativeName, const std::string& code, bool rightToLeft, Action afterClick) {
    // Each name runs its own way, whatever the current language.
    for (const Ref<QelText>& label : {displayText, selectedText}) {
        label->SetForcedRTL(rightToLeft);
        label->allowRTL = rightToLeft;
        label->Set(nativeName);
    }
    btnImage = GetComponent<Image>();
    value = code;
    onClose = std::move(afterClick);
    // Needs both `value` and `btnImage`, so it follows their assignment.
    SetSelection(IsCurrentLanguage());
    isSet = true;
}

void LanguageButton::SetSelection(bool selected) {
    selectedtBtnText->SetActive(selected);
    normalBtnText->SetActive(!selected);
    btnImage->sprite = selected ? btnSelectedSprite : btnNormalSprite;
}

void LanguageButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    // Before Set there is no image to paint yet.
    if (isSet)
        SetSelection(IsCurrentLanguage());
}

void LanguageButton::OnClick() {
    QelButtonInteractable::OnClick();
    // The language is switched first, so the callback already sees the new one.
    TextStrings::Instance()->Initialize(value);
    if (onClose)
        onClose();
}

bool LanguageButton::IsCurrentLanguage() const {
    return value == TextStrings::Instance()->LanguageCode;
}

} // namespace zorbel
