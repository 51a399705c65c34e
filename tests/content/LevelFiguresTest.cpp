// The balls and star scores that the level table takes from the bot's measured runs.
#include "levelgen/Table.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel::levelgen {
namespace {

/// Inside a test, `Run` is the test's own.
using MeasuredRun = Run;

/// Ten points a ball, whatever is left: the leftover rule of a flat score grid.
LeftoverPoints FlatLeftoverPoints() {
    LeftoverPoints points = {0};
    for (int ball = 0; ball < 100; ++ball)
        points.push_back(points.back() + 10);
    return points;
}

/// Runs that needed these balls and scored `score`, with seeds from 1.
Measurement Runs(std::vector<int> needed, int score = 1000) {
    Measurement measured;
    for (std::size_t i = 0; i < needed.size(); ++i)
        measured.runs.push_back({static_cast<int>(i) + 1, needed[i], needed[i], score});
    return measured;
}

int Wins(const Measurement& measured, int balls) {
    return static_cast<int>(
        std::ranges::count_if(measured.runs, [&](const MeasuredRun& run) { return run.ballsNeeded <= balls; }));
}

TEST(LevelFigures, GivesTheBallsForTheShareOfWinsThatIsAskedFor) {
    const Measurement measured = Runs({12, 10, 14, 11, 30, 13, 16, 15});
    const struct {
        float winRate;
        int fewestWins, mostWins;
    } CASES[] = {{0.97f, 8, 8}, {0.7f, 5, 7}, {0.5f, 3, 5}, {0.01f, 1, 1}};
    for (const auto [winRate, fewestWins, mostWins] : CASES) {
        const Figures figures = Tune({&measured}, winRate, 100, FlatLeftoverPoints()).front();
        EXPECT_GE(Wins(measured, figures.balls), fewestWins) << winRate;
        EXPECT_LE(Wins(measured, figures.balls), mostWins) << winRate;
        EXPECT_EQ(figures.averageBalls, 14) << "the median";
    }
    EXPECT_GT(Tune({&measured}, 0.97f, 100, FlatLeftoverPoints()).front().balls, 30)
        << "nearly every attempt wins, even the unlucky one";
}

TEST(LevelFigures, EveryWinEarnsAStarAndAThirdEarnThree) {
    Measurement measured = Runs({10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    for (MeasuredRun& run : measured.runs)
        run.score = 2000 + 7 * run.seed;
    const Figures figures = Tune({&measured}, 0.97f, 100, FlatLeftoverPoints()).front();
    const auto& [one, two, three] = figures.stars;
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    int wins = 0, threeStars = 0;
    for (const MeasuredRun& run : measured.runs) {
        const int score = run.score + 10 * (figures.balls - run.ballsUsed);
        EXPECT_GE(score, one);
        wins += 1;
        threeStars += score >= three;
    }
    EXPECT_NEAR(static_cast<float>(threeStars) / static_cast<float>(wins), 1 / 3.f, 0.1f);
    EXPECT_LE(one, 10 * 100 / 2) << "no more than half the points of the bubbles";
}

TEST(LevelFigures, BothBoardsOfADoubleBossMustBeWonInTheSameRun) {
    // The first board's unlucky run is the first, the second board's the second, and the third was not measured on
    // the first board. The runs that would not win both score far more than the others.
    Measurement first = Runs({50, 10, 10, 10, 10, 10, 10, 10});
    std::erase_if(first.runs, [](const MeasuredRun& run) { return run.seed == 3; });
    Measurement second = Runs({10, 50, 10, 10, 10, 10, 10, 10}, 3000);
    for (MeasuredRun& run : second.runs)
        run.score = run.seed <= 3 ? 99'999 : 3000;
    const auto figures = Tune({&first, &second}, 0.3f, 200, FlatLeftoverPoints());
    ASSERT_EQ(figures.size(), 2);
    EXPECT_EQ(figures[0].balls, 10);
    EXPECT_EQ(figures[1].balls, 10);
    EXPECT_EQ(figures[0].stars, figures[1].stars);
    EXPECT_LE(figures[1].stars[2], 3010) << "from the runs that won both boards";
}

TEST(LevelFigures, ReadsTheRunsOfEachMeasuredBoard) {
    const auto file = std::filesystem::temp_directory_path() / "zorbel-measured.csv";
    std::ofstream(file) << "# layout,fingerprint,runs\n"
                           "12,00c0ffee,1 9 8 2100,2 11 11 1990\n"
                           "13,0000beef\n"
                           "10100,deadbeef,3 20 19 9000\n";
    const Measurements measured = ReadMeasurements(file);
    std::filesystem::remove(file);
    ASSERT_EQ(measured.size(), 2) << "a board without runs is not measured";
    EXPECT_EQ(measured.at(12).fingerprint, 0x00c0ffee);
    ASSERT_EQ(measured.at(12).runs.size(), 2);
    EXPECT_EQ(measured.at(12).runs[0].ballsNeeded, 9);
    EXPECT_EQ(measured.at(12).runs[0].ballsUsed, 8);
    EXPECT_EQ(measured.at(12).runs[1].score, 1990);
    EXPECT_EQ(measured.at(10100).runs[0].seed, 3);
}

TEST(LevelFigures, LeftoverBallsScoreAsTheClosingSequenceShootsThemOff) {
    const auto file = std::filesystem::temp_directory_path() / "zorbel-score-rules.txt";
    std::ofstream(file) << "0,0,10,100\n1,20,15,200\n2,40,20,300\n";
    const LeftoverPoints points = ReadLeftoverPoints(file);
    std::filesystem::remove(file);
    // The ball shot off last has none to come after it; the last row of the rules is never used.
    EXPECT_EQ(points[0], 0);
    EXPECT_EQ(points[1], 110);
    EXPECT_EQ(points[3], 110 + 210 + 210);
}

} // namespace
} // namespace zorbel::levelgen
