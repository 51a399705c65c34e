#include "events/characters/SnowManHandler.h"

#include "play/GameplayAnimReporter.h"

namespace zorbel {

COMPONENT(SnowManHandler);

void SnowManHandler::ActivatePart(Vec3 /*position*/) {
    GameplayAnimReporter::Instance()->BirdLanded();
}

} // namespace zorbel
