#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelButtonInteractable;

/// Dims the screen but for one button, and points at it.
class TutorialOverlay : public Component {
public:
    static inline Ref<TutorialOverlay> Instance;

    void Show(Vec3 position, Ref<QelButtonInteractable> button, bool large, bool fullScreenButton, bool autoFire,
              bool handUp);
    void Hide();
};

} // namespace zorbel
