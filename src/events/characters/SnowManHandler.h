#pragma once

#include "foundation/QelSingleton.h"

#include <vector>

namespace zorbel {

class SpriteRenderer;

/// Gathers the freed pieces of a snowman level beside the cannon. In any other level it removes itself.
// TODO(events): the snowman, whose parts the pieces are to become, and his animations. Until then they form a pile.
class SnowManHandler : public QelSingletonScene<SnowManHandler> {
public:
    Ref<SceneObject> revealEffect;
    /// The snowball that flies, and the places in which the pieces come to rest in turn.
    Ref<SpriteRenderer> piece;
    std::vector<Ref<SceneObject>> places;
    FIELDS(revealEffect, piece, places)

    /// A piece has been freed at that place. It counts as landed when it arrives.
    void ActivatePart(Vec3 position);
    void OnGameWon() {}
    void OnGameLoss() {}

private:
    void OnStart() override;

    int currentRevealed = 0;
};

} // namespace zorbel
