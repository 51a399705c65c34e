#include "events/characters/IceCreamBubble.h"

#include "board/creatures/CreatureFlight.h"
#include "events/characters/IceCreamDavedHandler.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(CaptureIceCreamItem);
COMPONENT(IceCreamBubble);

void CaptureIceCreamItem::Move(Ref<SceneObject> target) {
    EndTransform = target;
    const Vec2 bend(Random::Range(1.f, 3.f), 0);
    FlyMe(*this,
          {.destination = target->Position(), .seconds = FlyDuration, .delay = 1, .bend = bend, .curve = FlyCurve},
          [this] { Land(); });
}

void CaptureIceCreamItem::Land() {
    // Each scoop is drawn in front of the one it rests on.
    constexpr float DEPTH_STEP = -0.05f;
    Owner().SetParent(EndTransform);
    Owner().SetLocalPosition({0, 0, static_cast<float>(EndTransform->SiblingIndex()) * DEPTH_STEP});
    IceCreamDavedHandler::Instance()->OnScoopLanded(Owner().Position());
    GameplayAnimReporter::Instance()->BirdLanded();
}

void IceCreamBubble::SetScoop(const Sprite& flavour) {
    scoop->sprite = flavour;
}

void IceCreamBubble::SpawnIceCreamScoop(Ref<SceneObject> bubble) {
    if (!IceCreamDavedHandler::HasInstance()) {
        GameplayAnimReporter::Instance()->BirdLanded();
        return;
    }
    const auto flying = Instantiate(scoopPrefab, bubble->Position());
    flying->GetComponent<SpriteRenderer>()->sprite = scoop->sprite;
    flying->Move(IceCreamDavedHandler::Instance()->GetTarget());
}

} // namespace zorbel
