/*
 * Queues the button for the back key only while it is enabled, and turns that key into an ordinary
 * click.
 */
#include "foundation/input/QelEscapeButton.h"

namespace zorbel {

COMPONENT(QelEscapeButton);

void QelEscapeButton::Escaped() {
    if (IsInteractable())
        FireClick();
}

void QelEscapeButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    QelEscape::Instance()->Add(this);
}

void QelEscapeButton::OnDisable() {
    QelButtonInteractable::OnDisable();
    QelEscape::Leave(this);
}

} // namespace zorbel
