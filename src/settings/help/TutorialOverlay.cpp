#include "settings/help/TutorialOverlay.h"

namespace zorbel {

// TODO(settings): the dimmed screen, the highlighted button and the pointing hand.
void TutorialOverlay::Show(Vec3 position, Ref<QelButtonInteractable> button, bool large, bool fullScreenButton,
                           bool autoFire, bool handUp) {}

void TutorialOverlay::Hide() {}

} // namespace zorbel
