#pragma once

#include "events/quests/QelQuest.h"
#include "foundation/QelSingleton.h"
#include "platform/core/Random.h"

#include <optional>

namespace zorbel {

/// The daily quest: draws a new one each local day, counts its tasks from the level's events and stores it. Quests
/// are offered once the highest unlocked level is above 14.
class QelQuestManager : public QelSingleton<QelQuestManager> {
public:
    static constexpr const char* PP_KEY_ACTIVE_QUEST = "QelQuestManager.PP_KEY_ACTIVE_QUEST";
    /// Draws a single short bubble task instead of a quest; for trying the screens.
    static inline bool IS_TEST = false;

    /// The quest of the day, read or drawn first when there is none.
    QelQuest& ActiveQuest();
    bool IsUnlocked() const;
    /// Until the active quest ends; zero without one.
    TimeSpan GetTimeRemaining() const;

    /// Replaces the active quest with a newly drawn one and stores it.
    void RefreshQuest();
    /// Marks the quest claimed and stores it before its reward is handed over, so that the reward is paid once.
    void ClaimReward();

    void BallBursed(int bubbleId);
    void BoostUsed(BoostType boost);
    void KilledDragon(EnemyTheme dragon);
    void LevelWon(int stars);

    void Init() override;
    void Save() override;
    void RefreshPause() override;

private:
    void Count(QelQuestType type, const std::string& identifier, int count);
    /// Waits for network time, then replaces a quest whose day is over.
    Routine WaitForNetworkTime();

    std::optional<QelQuest> activeQuest;
    RoutineHandle waiting;
};

} // namespace zorbel
