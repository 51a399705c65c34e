/*
 * Checks how wins turn into skill scores and how those scores change the balls of later levels.
 * WinLevels reports wins to the shared QelSkillProfiler instance, so it has to run before a test
 * asks that instance for a score or a ball change. The last test turns to the difficulty ranges
 * and their own profiling instance.
 */
#include "gamedata/difficulty/QelDifficultyProfiling.h"
#include "gamedata/difficulty/QelLevelsDifficultyConfig.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

void WinLevels(int first, int last, int ballsUsed) {
    for (int level = first; level <= last; ++level)
        QelSkillProfiler::Instance()->ReportLevelCompleted(level, ballsUsed);
}

TEST(SkillProfiler, ScoresAWinByItsBallsAgainstTheAverage) {
    // The rows fit one point per tenth of the average, halves rounding up: 23 of 20 is -1.5 and
    // scores -1, 17 is +1.5 and scores 2. 99 would be -39.5 and stops at -10.
    const struct {
        float average;
        int used, skill;
    } cases[] = {{20, 20, 0}, {20, 21, 0}, {20, 22, -1}, {20, 23, -1}, {20, 24, -2}, {20, 99, -10},
                 {20, 19, 1}, {20, 17, 2}, {20, 1, 10},  {8, 9, -1},   {40, 43, -1}};
    for (auto [average, used, skill] : cases)
        EXPECT_EQ(QelSkillProfiler::CalculateSkill(1, used, average), skill) << used << " of " << average;
}

TEST(SkillProfiler, WeighsTheLatestOfTheLastHundredLevelsMost) {
    UsePlainLevels();
    WinLevels(1, 1, 99);
    WinLevels(3, 3, 1);
    EXPECT_EQ(QelSkillProfiler::Instance()->GetPastSkillScore(3), -10);
    // Weights of 1 and 3 fit here: (-10 * 1 + 10 * 3) / 4 = 5. Level 2 has no win and adds
    // nothing.
    EXPECT_EQ(QelSkillProfiler::Instance()->GetPastSkillScore(4), 5);
    // The hundred levels before 102 begin at level 2, so level 1 no longer counts.
    EXPECT_EQ(QelSkillProfiler::Instance()->GetPastSkillScore(102), 10);
}

TEST(SkillProfiler, ChangesTheBallsAfterFiveWinsWithinLimitsAndKeepsTheDraw) {
    UsePlainLevels();
    const auto profiler = QelSkillProfiler::Instance();
    WinLevels(1, 4, 99);
    EXPECT_EQ(profiler->GetExtraSkillBalls(6), 0);
    WinLevels(5, 5, 99);
    EXPECT_EQ(profiler->GetExtraSkillBalls(6), 12);

    // The skill is now reversed, but level 6 already has its draw, which must outlast Save and
    // Init. Level 7 is drawn afresh.
    WinLevels(1, 5, 1);
    profiler->Save();
    profiler->Init();
    // Strategy bit 1 lets balls be added and bit 2 lets them be taken away.
    const struct {
        int strategy, kept, fresh;
    } cases[] = {{3, 12, -9}, {1, 12, 0}, {2, 0, -9}, {0, 0, 0}};
    for (auto [strategy, kept, fresh] : cases) {
        SetRemote("skill_strategy", strategy);
        EXPECT_EQ(profiler->GetExtraSkillBalls(6), kept) << "strategy " << strategy;
        EXPECT_EQ(profiler->GetExtraSkillBalls(7), fresh) << "strategy " << strategy;
    }
}

TEST(DifficultyGrades, ScaleTheirRangesWithTheAverage) {
    EXPECT_EQ(QelLevelsDifficultyConfig::GetStyle(DifficultyCategory::Medium)->GetRange(20).end, 5);
    const auto profiling = QelDifficultyProfiling::Instance();
    profiling->AddCurrentLevelSkill(20, 21);
    profiling->Initialize();
    EXPECT_EQ(profiling->CalculateCummulativeSkill(), PlaySkill::VERY_WEAK);
    EXPECT_EQ(profiling->GetProfilingBallsInterval(50).end, 8);
}

} // namespace
} // namespace zorbel::test
