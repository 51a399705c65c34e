/*
 * Keeps a stored history of skill grades and turns its weighted mean into a range of extra balls.
 * Initialize has to load the history before a grade is added, since each addition writes the whole
 * list back. The mean picks a row of DifficultyConfig, which is then scaled by the level's
 * average.
 */
#include "gamedata/difficulty/QelDifficultyProfiling.h"

#include "foundation/storage/QelJsonConvert.h"

#include <algorithm>
#include <limits>

namespace zorbel {

COMPONENT(QelDifficultyProfiling);

// Each row holds grade, least balls, most balls and multiplier. Every PlaySkill value needs a row,
// because GetProfilingBallsInterval uses the search result without checking that one was found.
const std::vector<QelDifficultyProfiling::DifficultyStyle> QelDifficultyProfiling::DifficultyConfig{
    {-2, 8, 16, 0.01f}, {-1, 5, 9, 0.013f}, {0, 0, 4, 0.015f}, {1, -4, 0, 0.013f}, {2, -10, -4, 0.01f}};

const std::map<int, float> QelDifficultyProfiling::SkillToBallPercentage{{-2, 10}, {-1, 5}, {0, 0}, {1, -5}, {2, -10}};

void QelDifficultyProfiling::Initialize() {
    SkillSet = QelJsonConvert::DeserializeObscuredPrefs<std::deque<int>>(PP_KEY);
}

int QelDifficultyProfiling::GetCurrentSkill(int avgBalls, int ballsUsed) {
    const float percent = static_cast<float>(ballsUsed - avgBalls) / static_cast<float>(avgBalls) * 100;
    for (const auto& [skill, allowed] : SkillToBallPercentage)
        if (allowed >= percent)
            return skill;
    return std::numeric_limits<int>::max();
}

void QelDifficultyProfiling::AddCurrentLevelSkill(int avgBalls, int ballsUsed) {
    // Dropping the oldest grade first makes room, so additions do not grow the list past
    // ConsideredLevels.
    if (std::ssize(SkillSet) >= ConsideredLevels)
        SkillSet.pop_front();
    SkillSet.push_back(GetCurrentSkill(avgBalls, ballsUsed));
    SavePlayerSkillSet();
}

void QelDifficultyProfiling::SavePlayerSkillSet() const {
    QelJsonConvert::SerializeObscuredPrefs(PP_KEY, SkillSet);
}

PlaySkill QelDifficultyProfiling::CalculateCummulativeSkill() const {
    // Without this, an empty history would divide zero by zero.
    if (SkillSet.empty())
        return PlaySkill::NORMAL;
    float weight = 0;
    float weights = 0;
    float total = 0;
    for (const int skill : SkillSet) {
        // The oldest grade weighs 1 and each later one 1 more. Grades -1, 0 and 2 give (-1 + 0 +
        // 6) / 6, about 0.83, which rounds to STRONG.
        weights += ++weight;
        total += weight * static_cast<float>(skill);
    }
    constexpr auto LIMIT = static_cast<float>(PlaySkill::VERY_STRONG);
    // Clamping before the cast keeps the result within the five PlaySkill values, whatever numbers
    // the history holds.
    return static_cast<PlaySkill>(RoundToInt(Clamp(total / weights, -LIMIT, LIMIT)));
}

Interval QelDifficultyProfiling::GetProfilingBallsInterval(int avgBalls) const {
    const auto skill = static_cast<int>(CalculateCummulativeSkill());
    const DifficultyStyle& style = *std::ranges::find(DifficultyConfig, skill, &DifficultyStyle::PlaySkill);
    // For WEAK and an average of 200 the scale is 2.6, so the range 5 to 9 becomes 13 to 23.4.
    const float scale = style.Multiplier * static_cast<float>(avgBalls);
    return {scale * static_cast<float>(style.MinBalls), scale * static_cast<float>(style.MaxBalls)};
}

} // namespace zorbel
