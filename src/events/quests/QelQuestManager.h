#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/themes/EnemyTheme.h"
#include "platform/core/DateTime.h"

namespace zorbel {

/// The daily quest and the counting of its tasks.
// TODO(events): the quests. Until then they stay locked and nothing is counted.
class QelQuestManager : public QelSingleton<QelQuestManager> {
public:
    bool IsUnlocked() const { return false; }
    /// Whether there is a quest of the day, which the pop-up shows.
    bool HasActiveQuest() const { return false; }
    /// Until the active quest ends; zero without one.
    TimeSpan GetTimeRemaining() const { return {}; }

    void BallBursed(int /*bubbleId*/) {}
    void BoostUsed(BoostType /*boost*/) {}
    void KilledDragon(EnemyTheme /*dragon*/) {}
    void LevelWon(int /*stars*/) {}
};

} // namespace zorbel
