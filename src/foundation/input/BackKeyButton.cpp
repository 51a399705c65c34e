/*
 * Joins the back-key chain while enabled and passes a press on to the button's click event.
 */
#include "foundation/input/BackKeyButton.h"

#include "platform/ui/Button.h"

namespace zorbel {

COMPONENT(BackKeyButton);

void BackKeyButton::Escaped() {
    // A button that is missing or takes no taps does nothing, yet the press is still used up.
    if (const auto button = GetComponent<Button>(); button && button->Interactable())
        button->onClick.Raise();
}

void BackKeyButton::OnEnable() {
    QelEscape::Instance()->Add(this);
}

void BackKeyButton::OnDisable() {
    QelEscape::Leave(this);
}

} // namespace zorbel
