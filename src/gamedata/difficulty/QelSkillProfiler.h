#pragma once

#include "foundation/QelSingleton.h"

#include <array>
#include <map>

namespace zorbel {

/// Gives a struggling player a few more balls and a strong one a few less. Each win is scored from -10 to 10 by the
/// balls it took against the level's average; the recent scores decide a level's change, which is drawn once and then
/// kept.
class QelSkillProfiler : public QelSingleton<QelSkillProfiler> {
public:
    static constexpr const char* PP_LEVELS_TO_BALLS = "QelSkillProfiler.PP_LEVELS_TO_BALLS";
    static constexpr const char* PP_LEVELS_TO_SKILL = "QelSkillProfiler.PP_LEVELS_TO_SKILL";

    /// Where each score ends, in units of a bucket size times the level's average.
    static constexpr std::array bucketDistribution{0.5f, 1.5f, 2.55f, 3.65f, 4.8f, 6.0f, 7.25f, 8.55f, 9.9f, 11.3f};
    static constexpr float MAX_BUCKET_DISTRIBUTION = 12;
    static constexpr float LOWER_BUCKET_SIZE = 0.07f;  ///< For wins with fewer balls than the average.
    static constexpr float HIGHER_BUCKET_SIZE = 0.10f; ///< For wins with more.
    static constexpr float EPSILON = 0.00001f;
    /// How many levels are looked back on.
    static constexpr int MAX_LEVEL_EVALUATION = 100;
    /// How many wins it takes before anything is changed.
    static constexpr int MINIMUM_DATA_POINTS = 5;

    void ReportLevelCompleted(int level, int ballsUsed);
    /// The change of the level's start balls, as far as the remote strategy allows it.
    int GetExtraSkillBalls(int level);
    int GetExtraSkillBallsInternal(int level);
    /// The mean score of the levels before this one, the latest weighing most.
    int GetPastSkillScore(int level) const;

    static int CalculateSkill(int level, int ballsUsed, float avgBalls);
    static int GetBallsForSkill(int skill, float avgBalls, int total);
    static int GetClampedAvg(float avgBalls);
    static bool IsValidLevel(int level);

    void Init() override;
    void Save() override;

private:
    std::map<int, int> levelToSkillMap;
    std::map<int, int> levelToBallsReward;
};

} // namespace zorbel
