/*
 * Passes each click on to a second button, at once or after a delay, and tests whether that button
 * is interactable only when the pass happens.
 */
#include "foundation/ui/buttons/DuplicateButton.h"

#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(DuplicateButton);

void DuplicateButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (addDelay)
        Tween::Delay(this, delayTime, [this] { Fire(); }).SetRealTime(timeIndependent);
    else
        Fire();
}

void DuplicateButton::Fire() {
    if (dupButton && dupButton->IsInteractable())
        dupButton->FireClick();
}

} // namespace zorbel
