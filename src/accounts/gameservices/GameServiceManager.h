#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Turns the player's progress into game-services achievements.
class GameServiceManager : public QelSingleton<GameServiceManager> {
public:
    // TODO(accounts): the achievements. Until then the player is never signed in.
    bool ReportRich(int /*coins*/) { return false; }
};

} // namespace zorbel
