#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Turns the player's progress into game-services achievements.
// TODO(accounts): the achievements. Until then the player is never signed in.
class GameServiceManager : public QelSingleton<GameServiceManager> {
public:
    bool ReportRich(int /*coins*/) { return false; }
    bool ReportAllLevelAchievements(int /*level*/) { return false; }
};

} // namespace zorbel
