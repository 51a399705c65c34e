#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"

namespace zorbel {

/// The snowman who is built from the pieces that a level frees.
// TODO(events): the snowman and the pieces' flight. Until then a piece lands as soon as it is freed.
class SnowManHandler : public QelSingletonScene<SnowManHandler> {
public:
    void ActivatePart(Vec3 position);
    void OnGameWon() {}
    void OnGameLoss() {}
};

} // namespace zorbel
