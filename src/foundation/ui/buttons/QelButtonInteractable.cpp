/*
 * Adds a lock to the click: the base handling runs first, then the button and `time` go to
 * `QelTween`. Without an instance of that, the click still counts but no lock is requested.
 */
#include "foundation/ui/buttons/QelButtonInteractable.h"

#include "foundation/ui/tweens/QelTween.h"
#include "platform/ui/Button.h"

namespace zorbel {

COMPONENT(QelButtonInteractable);

void QelButtonInteractable::OnClick() {
    QelButtonBase::OnClick();
    if (QelTween::HasInstance())
        QelTween::Instance()->ButtonInteractable(GetButton(), time);
}

bool QelButtonInteractable::IsInteractable() const {
    const auto button = GetButton();
    return button && button->Interactable();
}

void QelButtonInteractable::SetInteractable(bool value) {
    if (const auto button = GetButton())
        button->SetInteractable(value);
}

// Raises the event whatever the interactable state; `DuplicateButton::Fire` therefore asks
// `IsInteractable` first.
void QelButtonInteractable::FireClick() {
    if (const auto button = GetButton())
        button->onClick.Raise();
}

void QelButtonInteractable::OnEnable() {
    QelButtonBase::OnEnable();
    SetInteractable(true);
}

} // namespace zorbel
