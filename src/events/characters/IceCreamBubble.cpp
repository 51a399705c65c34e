#include "events/characters/IceCreamBubble.h"

#include "board/creatures/CreatureFlight.h"
#include "events/characters/IceCreamDavedHandler.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(CaptureIceCreamItem);
COMPONENT(IceCreamBubble);

void CaptureIceCreamItem::Move(Ref<SceneObject> target) {
    constexpr float WAIT_SECONDS = 1;
    EndTransform = target;
    const Vec2 bend(Random::Range(1.f, 3.f), 0);
    // The cone may still be walking in: the scoop sets out for where its slot is once it has waited.
    const Ref<CaptureIceCreamItem> self = this;
    Tween::Delay(self, WAIT_SECONDS, [self, bend] {
        if (self && self->EndTransform)
            self->Fly(bend);
    });
}

void CaptureIceCreamItem::Fly(Vec2 bend) {
    FlyMe(*this, {.destination = EndTransform->Position(), .seconds = FlyDuration, .bend = bend, .curve = FlyCurve},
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
