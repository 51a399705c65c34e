// The balls that the level table takes from the bot's measured runs, and the star scores that it takes from the runs
// of a person.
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
        const Figures figures = Tune({&measured}, {}, winRate, 100, FlatLeftoverPoints()).front();
        EXPECT_GE(Wins(measured, figures.balls), fewestWins) << winRate;
        EXPECT_LE(Wins(measured, figures.balls), mostWins) << winRate;
        EXPECT_EQ(figures.averageBalls, 14) << "the median";
    }
    EXPECT_GT(Tune({&measured}, {}, 0.97f, 100, FlatLeftoverPoints()).front().balls, 30)
        << "nearly every attempt wins, even the unlucky one";
}

/// The stars that each of the runs would earn with the level's balls, by the leftover rule of `FlatLeftoverPoints`.
std::array<int, 4> StarsEarned(const Measurement& runs, const Figures& figures) {
    std::array<int, 4> earned{};
    for (const MeasuredRun& run : runs.runs) {
        if (run.ballsNeeded > figures.balls)
            continue;
        const int score = run.score + 10 * (figures.balls - run.ballsUsed);
        ++earned[std::ranges::count_if(figures.stars, [&](int least) { return score >= least; })];
    }
    return earned;
}

TEST(LevelFigures, APersonsWinsEarnTwoStarsInAboutHalfAndThreeInAFifth) {
    // The bot wins the same way every time; the person takes more balls, and scores anything from 1500 to 2450.
    const Measurement bot = Runs({10, 10, 10, 10, 10, 10, 10, 10}, 5000);
    Measurement person = Runs(std::vector<int>(20, 12));
    for (MeasuredRun& run : person.runs)
        run.score = 1500 + 50 * ((run.seed * 7) % 20);
    // Beyond the balls that the bot needs: a person who needed these has lost, whatever the score.
    person.runs.push_back({21, 40, 40, 99'999});
    const Figures figures = Tune({&bot}, {&person}, 0.97f, 100, FlatLeftoverPoints()).front();
    ASSERT_LT(figures.balls, 40);
    const auto [none, one, two, three] = StarsEarned(person, figures);
    EXPECT_EQ(none, 0) << "every win earns a star";
    EXPECT_NEAR(two, 10, 2);
    EXPECT_NEAR(three, 4, 1);
    EXPECT_LE(figures.stars[0], 10 * 100 / 2) << "no more than half the points of the bubbles";
    EXPECT_LT(figures.stars[2], 5000) << "from the person's runs, not the bot's";
}

TEST(LevelFigures, ThreeStarsLieATenthOfTheirScoreAboveTwo) {
    // Wins as close as ten points apart, or spread out, or all alike.
    const struct {
        int first, step;
    } CASES[] = {{2000, 1}, {1530, 5}, {3000, 200}, {1305, 0}};
    for (const auto [first, step] : CASES) {
        Measurement person = Runs({4, 4, 4, 4, 4, 4, 4, 4});
        for (MeasuredRun& run : person.runs)
            run.score = first + step * run.seed;
        // Bubbles enough that half their points lie above every win: one star comes from the poorest win.
        const Figures figures = Tune({&person}, {&person}, 0.97f, 1000, FlatLeftoverPoints()).front();
        const auto [one, two, three] = figures.stars;
        EXPECT_LT(one, two) << first << " " << step;
        EXPECT_GE(three - two, three / 10) << first << " " << step;
        // Two stars come lower rather than three out of reach: three take no more than the best win, to the ten.
        const int best = person.runs.back().score + 10 * (figures.balls - person.runs.back().ballsUsed);
        EXPECT_LE(three, best + 20) << first << " " << step;
        EXPECT_EQ(StarsEarned(person, figures)[0], 0) << "every win earns a star: " << first << " " << step;
    }
}

TEST(LevelFigures, BothBoardsOfADoubleBossMustBeWonInTheSameRun) {
    // The first board's unlucky run is the first, the second board's the second, and the third was not measured on
    // the first board. The runs that would not win both score far more than the others.
    Measurement first = Runs({50, 10, 10, 10, 10, 10, 10, 10});
    std::erase_if(first.runs, [](const MeasuredRun& run) { return run.seed == 3; });
    Measurement second = Runs({10, 50, 10, 10, 10, 10, 10, 10}, 3000);
    for (MeasuredRun& run : second.runs)
        run.score = run.seed <= 3 ? 99'999 : 3000;
    for (const auto& played : {std::vector<const Measurement*>{}, {&first, &second}, {&first, nullptr}}) {
        const auto figures = Tune({&first, &second}, played, 0.3f, 200, FlatLeftoverPoints());
        ASSERT_EQ(figures.size(), 2);
        EXPECT_EQ(figures[0].balls, 10);
        EXPECT_EQ(figures[1].balls, 10);
        EXPECT_EQ(figures[0].stars, figures[1].stars);
        EXPECT_LE(figures[1].stars[2], 3010) << "from the runs that won both boards";
    }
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
