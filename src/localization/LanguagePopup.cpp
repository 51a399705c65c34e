/*
 * Makes the language panel from a template the first time it is asked for, keeps it for later
 * showings, and lets a button open it.
 */
#include "localization/LanguagePopup.h"

#include "foundation/QelLog.h"
#include "localization/LanguageUIContent.h"
#include "platform/assets/Resources.h"

namespace zorbel {

COMPONENT(LanguagePopup);
COMPONENT(LanguageUIButton);

void LanguagePopup::Show() {
    if (!content) {
        QelLog::Info("Initiating Language UI");
        content = Instantiate(Resources::LoadTemplate<LanguageUIContent>(resourceName), Owner());
        content->Owner().name = resourceName;
    }
    content->Show();
}

void LanguagePopup::Close() {
    if (content)
        content->Close();
}

void LanguageUIButton::OnClick() {
    QelButtonInteractable::OnClick();
    // Without a popup in the scene the click does only what the base button does.
    if (const auto popup = LanguagePopup::Instance())
        popup->Show();
}

} // namespace zorbel
