/*
 * Raises `onClick` on a pointer click while the control responds.
 */
#include "platform/ui/Button.h"

namespace zorbel {

COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (Responds())
        onClick.Raise();
}

} // namespace zorbel
