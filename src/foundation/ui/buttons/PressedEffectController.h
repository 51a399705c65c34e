#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Selectable;

/// Swaps a control's sprite while it is pressed, and hides some objects meanwhile. A full click leaves them hidden.
class PressedEffectController : public Component {
public:
    std::vector<Ref<SceneObject>> disableObjects;
    Sprite normalSprite;
    Sprite pressedSprite;
    MaybeRef<Selectable> selectable;
    FIELDS(disableObjects, normalSprite, pressedSprite, selectable)

private:
    void OnStart() override;
    void ShowObjects(bool show);
};

} // namespace zorbel
