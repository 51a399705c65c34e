/*
 * Scores each win against the level's average and turns past scores into a change of a later
 * level's start balls. ReportLevelCompleted fills levelToSkillMap; GetExtraSkillBalls averages it,
 * draws a change and keeps that in levelToBallsReward. Weak play has a negative score but gains
 * balls, so the sign flips on the way. Init loads both maps, and changes stay in memory until Save
 * writes them.
 */
#include "gamedata/difficulty/QelSkillProfiler.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

COMPONENT(QelSkillProfiler);

namespace {

constexpr int MAX_SKILL = QelSkillProfiler::bucketDistribution.size();
constexpr float LOWEST_AVERAGE = 10;
constexpr float HIGHEST_AVERAGE = 25;

/// The balls that one unit of the bucket distribution stands for.
float BucketUnit(bool isWeak, float avgBalls) {
    // With an average of 20, a unit is 2 balls for a weak win and 1.4 for a strong one.
    const float size = isWeak ? QelSkillProfiler::HIGHER_BUCKET_SIZE : QelSkillProfiler::LOWER_BUCKET_SIZE;
    return size * static_cast<float>(QelSkillProfiler::GetClampedAvg(avgBalls));
}

} // namespace

void QelSkillProfiler::Init() {
    levelToSkillMap = QelJsonConvert::DeserializeObscuredPrefs<std::map<int, int>>(PP_LEVELS_TO_SKILL);
    levelToBallsReward = QelJsonConvert::DeserializeObscuredPrefs<std::map<int, int>>(PP_LEVELS_TO_BALLS);
}

void QelSkillProfiler::Save() {
    QelJsonConvert::SerializeObscuredPrefs(PP_LEVELS_TO_SKILL, levelToSkillMap);
    QelJsonConvert::SerializeObscuredPrefs(PP_LEVELS_TO_BALLS, levelToBallsReward);
}

void QelSkillProfiler::ReportLevelCompleted(int level, int ballsUsed) {
    if (!IsValidLevel(level))
        return;
    if (const auto* row = GlobalData::GetLevelConfig(level))
        levelToSkillMap[level] = CalculateSkill(level, ballsUsed, static_cast<float>(row->AverageBalls));
}

int QelSkillProfiler::GetExtraSkillBalls(int level) {
    using Strategy = QelFireConfig::SkillStrategy;
    const Strategy strategy = QelFireConfig::SKILL_STRATEGY();
    if (strategy == Strategy::None) {
        QelLog::Warn("Skill profiler is disabled in config");
        return 0;
    }
    const int balls = GetExtraSkillBallsInternal(level);
    // The draw has been stored by now even if the strategy withholds it, so allowing it later
    // yields the same number.
    return QelFireConfig::Has(strategy, balls > 0 ? Strategy::Add : Strategy::Subtract) ? balls : 0;
}

int QelSkillProfiler::GetExtraSkillBallsInternal(int level) {
    if (!IsValidLevel(level) || std::ssize(levelToSkillMap) < MINIMUM_DATA_POINTS) {
        QelLog::Warn(" no data to access skill");
        return 0;
    }
    // Drawn once per level: asking again must not roll a new number, and later wins do not alter
    // it. A level without a row stores nothing.
    if (!levelToBallsReward.contains(level)) {
        const auto* row = GlobalData::GetLevelConfig(level);
        if (!row)
            return 0;
        levelToBallsReward[level] =
            GetBallsForSkill(GetPastSkillScore(level), static_cast<float>(row->AverageBalls), row->Balls);
    }
    return levelToBallsReward[level];
}

int QelSkillProfiler::GetPastSkillScore(int level) const {
    // For level 150 the window starts at 50, where a win weighs 1, and ends at 149, where it
    // weighs 100. Early levels start at 1.
    const int start = std::max(level - MAX_LEVEL_EVALUATION, 1);
    float weights = 0;
    float total = 0;
    for (auto win = levelToSkillMap.lower_bound(start); win != levelToSkillMap.end() && win->first < level; ++win) {
        const auto weight = static_cast<float>(win->first - start + 1);
        weights += weight;
        total += weight * static_cast<float>(win->second);
    }
    // No wins inside the window means no weights, and so a neutral score instead of a division by
    // zero.
    return weights < EPSILON ? 0 : Clamp(RoundToInt(total / weights), -MAX_SKILL, MAX_SKILL);
}

int QelSkillProfiler::CalculateSkill(int level, int ballsUsed, float avgBalls) {
    if (!IsValidLevel(level))
        return 0;
    const float surplus = static_cast<float>(ballsUsed) - avgBalls;
    const bool isWeak = surplus > 0;
    const float unit = BucketUnit(isWeak, avgBalls);
    // Counts the bucket ends that the surplus exceeds. With average 20 and 26 balls used, the
    // surplus of 6 passes the ends at 1, 3 and 5.1 but not 7.3, giving -3.
    const auto bucketsPassed = static_cast<int>(
        std::ranges::count_if(bucketDistribution, [&](float end) { return std::abs(surplus) > unit * end; }));
    return isWeak ? -bucketsPassed : bucketsPassed;
}

int QelSkillProfiler::GetBallsForSkill(int skill, float avgBalls, int total) {
    if (skill == 0)
        return 0;
    const int bucket = std::abs(skill);
    if (bucket > MAX_SKILL) {
        QelLog::Error("-- this cannot happen -- {}", bucket);
        return 0;
    }
    // The last bucket has no following entry, so MAX_BUCKET_DISTRIBUTION closes it.
    const float upper = bucket < MAX_SKILL ? bucketDistribution[bucket] : MAX_BUCKET_DISTRIBUTION;
    const bool isWeak = skill < 0;
    // Reverses CalculateSkill by drawing from the same bucket: score -3 with average 20 draws
    // between 5.1 and 7.3, so 5 to 7 balls are added before the clamp.
    const float size = Round(BucketUnit(isWeak, avgBalls) * Random::Range(bucketDistribution[bucket - 1], upper));
    const auto balls = static_cast<float>(total);
    // MAX_SUB_PERCENT_SKILL is the lower bound here, so it must not exceed MAX_ADD_PERCENT_SKILL.
    return RoundToInt(Clamp(isWeak ? size : -size, balls * AppConfig::MAX_SUB_PERCENT_SKILL,
                            balls * AppConfig::MAX_ADD_PERCENT_SKILL));
}

int QelSkillProfiler::GetClampedAvg(float avgBalls) {
    // An average of 4 counts as 10 and one of 40 as 25, which bounds the bucket size for very
    // short and very long levels.
    return RoundToInt(Clamp(avgBalls, LOWEST_AVERAGE, HIGHEST_AVERAGE));
}

bool QelSkillProfiler::IsValidLevel(int level) {
    // MAX_LEVEL itself is excluded.
    return level >= 1 && level < GlobalData::MAX_LEVEL;
}

} // namespace zorbel
