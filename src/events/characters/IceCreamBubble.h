#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class SpriteRenderer;

/// The scoop that is trapped in a bubble.
// TODO(events): its flight to the penguin. Until then it lands as soon as it is freed.
class IceCreamBubble : public Component {
public:
    Ref<SpriteRenderer> scoop;
    FIELDS(scoop)

    void SetScoop(const Sprite& sprite);
    void SpawnIceCreamScoop(Ref<SceneObject> from);
};

} // namespace zorbel
