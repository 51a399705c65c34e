#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

#include <vector>

namespace zorbel {

/// The game scene's controller of everything around the board.
class GameSceneController : public QelSingletonScene<GameSceneController> {
public:
    void ShowBottomPanel(bool show, bool tween);
    void ShowBirdToSpawnCrownRushBoosters(const std::vector<BoostType>& boosts);
};

} // namespace zorbel
