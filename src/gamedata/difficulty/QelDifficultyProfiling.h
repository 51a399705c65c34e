#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/time/Interval.h"

#include <deque>
#include <map>
#include <vector>

namespace zorbel {

ENUM(PlaySkill, VERY_WEAK = -2, WEAK = -1, NORMAL = 0, STRONG = 1, VERY_STRONG = 2);

/// A coarser way of fitting the start balls to the player, with five grades of skill. The game uses `QelSkillProfiler`.
class QelDifficultyProfiling : public QelSingleton<QelDifficultyProfiling> {
public:
    struct DifficultyStyle {
        int PlaySkill = 0;
        int MinBalls = 0;
        int MaxBalls = 0;
        float Multiplier = 0;
    };

    static constexpr const char* PP_KEY = "QelDifficultyProfiling.SkillPatternA";
    static constexpr int ConsideredLevels = 100;
    static const std::vector<DifficultyStyle> DifficultyConfig;
    /// For each grade, the most balls over the average that it allows, in percent.
    static const std::map<int, float> SkillToBallPercentage;

    /// The grades of the last wins, oldest first.
    std::deque<int> SkillSet;

    void Initialize();
    /// The lowest grade that allows so many balls; the largest int if none does.
    static int GetCurrentSkill(int avgBalls, int ballsUsed);
    void AddCurrentLevelSkill(int avgBalls, int ballsUsed);
    void SavePlayerSkillSet() const;
    PlaySkill CalculateCummulativeSkill() const;
    Interval GetProfilingBallsInterval(int avgBalls) const;
    int GetProfilingBalls(int avgBalls) const { return GetProfilingBallsInterval(avgBalls).PickRandom(); }
};

} // namespace zorbel
