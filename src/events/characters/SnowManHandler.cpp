#include "events/characters/SnowManHandler.h"

#include "board/creatures/CreatureFlight.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(SnowManHandler);

void SnowManHandler::OnStart() {
    if (GlobalData::IsHavingAnyLevelType() || !GlobalData::IsDecorateTheSnowManLevel())
        Destroy(Owner());
}

void SnowManHandler::ActivatePart(Vec3 position) {
    Instantiate(revealEffect, position);
    const auto snowball = Instantiate(piece, position);
    snowball->Owner().SetActive(true);

    const auto place = places.at(currentRevealed++ % places.size());
    const Vec2 bend = QelRandom::pickRandom(Vec2(-1, 0), Vec2(0, 1), Vec2(0, 0)) * Random::Range(0.5f, 1.2f);
    FlyMe(*snowball,
          {.destination = place->Position(), .seconds = 2, .delay = 1, .bend = bend, .ease = Ease::InOutSine},
          [] { GameplayAnimReporter::Instance()->BirdLanded(); });
}

} // namespace zorbel
