#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/themes/EnemyTheme.h"

namespace zorbel {

/// The daily quest and the counting of its tasks.
// TODO(events): the quests. Until then they stay locked and nothing is counted.
class QelQuestManager : public QelSingleton<QelQuestManager> {
public:
    bool IsUnlocked() const { return false; }

    void BallBursed(int /*bubbleId*/) {}
    void BoostUsed(BoostType /*boost*/) {}
    void KilledDragon(EnemyTheme /*dragon*/) {}
    void LevelWon(int /*stars*/) {}
};

} // namespace zorbel
