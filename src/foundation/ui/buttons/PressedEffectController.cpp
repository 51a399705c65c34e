/*
 * Sets up the selectable for sprite swapping at start and adds a pointer trigger to its own
 * object, whose events switch `disableObjects` off and on. Without a selectable neither is set up.
 */
#include "foundation/ui/buttons/PressedEffectController.h"

#include "foundation/QelLog.h"
#include "foundation/lifecycle/Activators.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/Selectable.h"

namespace zorbel {

COMPONENT(PressedEffectController);

void PressedEffectController::OnStart() {
    if (!selectable) {
        QelLog::Info("Error not able to intract with it");
        return;
    }
    selectable->transition = Transition::SpriteSwap;
    // The highlighted and disabled states reuse the normal sprite, so that only a press changes
    // the picture.
    selectable->highlightedSprite = normalSprite;
    selectable->pressedSprite = pressedSprite;
    selectable->disabledSprite = normalSprite;

    const auto trigger = Owner().AddComponent<PointerTrigger>();
    trigger->onClick.Add(this, [this] { ShowObjects(false); });
    trigger->onDown.Add(this, [this] { ShowObjects(false); });
    trigger->onUp.Add(this, [this] { ShowObjects(true); });
}

void PressedEffectController::ShowObjects(bool show) {
    SetAllActive(disableObjects, show);
}

} // namespace zorbel
