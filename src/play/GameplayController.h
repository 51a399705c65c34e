#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

namespace zorbel {

/// The controller of one level in the game scene.
class GameplayController : public QelSingletonScene<GameplayController> {
public:
    /// Allows or blocks touches, and the boost buttons with them.
    void SetIsGameTouchActive(bool active);
    /// Whether the loaded bubble has this id.
    bool HasLoadedBoostBall(int id) const;
    /// Whether the boost's effect has finished; true for a kind that the level did not prepare.
    bool IsPreLvlBoostApplied(BoostType boost) const;
};

} // namespace zorbel
