#pragma once

#include "foundation/QelSingleton.h"

#include <map>

namespace zorbel {

/// Counts how often each level was started. A player who is stuck gets more balls, and is offered the level-up.
class LevelUpMonitor : public QelSingleton<LevelUpMonitor> {
public:
    static constexpr const char* PP_KEY = "LevelMonitorKey";

    void LevelStarted(int level);
    /// The attempt under way counts.
    int GetPlayCount(int level) const;
    /// Whether the level-up may be offered in this level.
    bool CheckLevelUpPopup(int level) const;
    /// Negative for a player whose skill takes balls away.
    int GetExtraBalls(int level) const;

    static int GetExtraChurnBalls(int playCount);
    /// The ladder or router that the remote configuration picks.
    static int GetBonusBallExperiment(int level, int playCount);

    // The ladders, named after their first rung: 4At2 gives four balls at the second start.
    static int GetBonusAward4At2(int playCount);
    static int GetBonusAward4at3(int playCount);
    static int GetBonusAward5at4(int playCount);
    static int GetBonusAward5at5(int playCount);

    // The routers pick a slower ladder for those who have paid more, or come further.
    static int GetBonusPayRouter(int playCount);
    static int GetBonusPayLevelRouter(int level, int playCount);
    static int GetBonusPayLevelRouter7(int level, int playCount);

    void Init() override;

private:
    std::map<int, int> levelToPlayCountMap;
};

} // namespace zorbel
