#include "events/characters/IceCreamBubble.h"

#include "platform/render/SpriteRenderer.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(IceCreamBubble);

void IceCreamBubble::SetScoop(const Sprite& sprite) {
    scoop->sprite = sprite;
}

void IceCreamBubble::SpawnIceCreamScoop(Ref<SceneObject> /*from*/) {
    GameplayAnimReporter::Instance()->BirdLanded();
}

} // namespace zorbel
