#include "levelgen/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace zorbel::levelgen {
namespace {

constexpr std::string_view HEADER =
    "version,8\nLevel,Star1,Star2,Star3,AvgWinBalls,DiffCategory,DiffScore,Birds,Balls,Range,Mode,LevelType\n";
constexpr int POINTS_PER_BUBBLE = 10;
/// Borrowed layouts come from here on, where the game has shown all it has.
constexpr int FIRST_BORROWED = 1001;

/// From the size of the board alone, for a board that has not been measured.
Figures Estimate(const Board& board) {
    const int averageBalls = board.CountClusters() + 5, bubbles = static_cast<int>(board.size());
    return {.averageBalls = averageBalls,
            .balls = averageBalls + averageBalls / 4 + 4,
            .stars = {POINTS_PER_BUBBLE * bubbles / 2, 35 * bubbles, 55 * bubbles}};
}

/// Of a sorted list, by linear interpolation between its values.
float Quantile(const std::vector<int>& sorted, float share) {
    const float place = share * static_cast<float>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return std::lerp(static_cast<float>(sorted[below]), static_cast<float>(sorted[above]),
                     place - static_cast<float>(below));
}

/// Below which that share of any number of runs would lie, read between two of these, shifted by `runs` of them. A
/// handful of runs says little of the tails, so the value below the first of eight runs is taken as that of one in
/// nine, not of none.
float ShareOfAnyRuns(const std::vector<int>& sorted, float share, float runs = 0) {
    const float place = share * static_cast<float>(sorted.size() + 1) - 1 + runs;
    const float last = static_cast<float>(std::max<std::size_t>(sorted.size() - 1, 1));
    return Quantile(sorted, std::clamp(place / last, 0.f, 1.f));
}

/// Enough for that share of the runs. A few of them need many times the balls of the rest, so it is read from where
/// the share of any number of runs would lie. Never fewer than the run that needed fewest, so that the board has been
/// won within them; and when nearly every attempt is to be won, a few more than any run needed.
int BallsFor(const std::vector<int>& sorted, float winRate) {
    constexpr float SURE = 0.9f;
    // Attempts with their own balls won some five in a hundred fewer than the runs promised (scripts/measure-levels
    // --trial): half a run more makes up for it.
    constexpr float TRIED_SHORTFALL = 0.5f;
    const float at = ShareOfAnyRuns(sorted, winRate, TRIED_SHORTFALL);
    const int balls = std::max(static_cast<int>(std::lround(at)), sorted.front());
    return winRate >= SURE ? std::max(balls, sorted.back() + 2 + sorted.back() / 4) : balls;
}

int RoundedToTens(float points) {
    return static_cast<int>(std::lround(points / POINTS_PER_BUBBLE)) * POINTS_PER_BUBBLE;
}

/// One star for every win; two and three for the shares of a person's wins that docs/levels.md gives, and three stars
/// a tenth of their score above two, so that the third star is a step of its own.
std::array<int, 3> StarsFor(const std::vector<int>& sortedWins, int bubbles) {
    constexpr float SAFE_SHARE_OF_LEAST = 0.8f, ONE_STAR_ONLY = 0.3f, BELOW_THREE_STARS = 0.8f, STEP_TO_THREE = 0.1f;
    // Any win scores at least the points of every bubble but those that are never freed.
    const int one = std::max(POINTS_PER_BUBBLE,
                             std::min(RoundedToTens(SAFE_SHARE_OF_LEAST * static_cast<float>(sortedWins.front())),
                                      POINTS_PER_BUBBLE * bubbles / 2));
    int two = std::max(one + POINTS_PER_BUBBLE, RoundedToTens(ShareOfAnyRuns(sortedWins, ONE_STAR_ONLY)));
    int three = std::max(two + POINTS_PER_BUBBLE, RoundedToTens(ShareOfAnyRuns(sortedWins, BELOW_THREE_STARS)));
    // Where the wins lie close together, two stars come lower rather than three higher, as the third is the one that
    // should take the better play.
    const float highestTwo = (1 - STEP_TO_THREE) * static_cast<float>(three) / POINTS_PER_BUBBLE;
    two =
        std::max(one + POINTS_PER_BUBBLE, std::min(two, static_cast<int>(std::floor(highestTwo)) * POINTS_PER_BUBBLE));
    const float lowestThree = static_cast<float>(two) / (1 - STEP_TO_THREE) / POINTS_PER_BUBBLE;
    three = std::max(three, static_cast<int>(std::ceil(lowestThree)) * POINTS_PER_BUBBLE);
    return {one, two, three};
}

std::string Row(int number, const Level& level, const Figures& measured) {
    return fmt::format("{},{},{},{},{},0,{},{},{},0,{},{}\n", number, measured.stars[0], measured.stars[1],
                       measured.stars[2], measured.averageBalls, measured.balls - measured.averageBalls,
                       level.board.CountCreatures(), measured.balls, static_cast<int>(level.mode),
                       static_cast<int>(level.type));
}

/// A whole number of hundreds back, so that a boss borrows from a boss of its class.
int LayoutOf(int level) {
    return level <= LAST_OWN_LAYOUT
               ? level
               : FIRST_BORROWED + (level - FIRST_BORROWED) % (LAST_OWN_LAYOUT + 1 - FIRST_BORROWED);
}

} // namespace

LeftoverPoints ReadLeftoverPoints(const std::filesystem::path& scoreRules) {
    // The closing sequence shoots off the balls one by one, each scoring the rule of those still to come, and a
    // bubble's points. Rows are by count; the last row is never used.
    constexpr int COLUMN = 3, MOST_BALLS = 1000;
    std::vector<int> rules;
    std::ifstream lines(scoreRules);
    for (std::string line; std::getline(lines, line);) {
        std::array<int, COLUMN + 1> fields{};
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &fields[0], &fields[1], &fields[2], &fields[3]) == COLUMN + 1)
            rules.push_back(fields[COLUMN]);
    }
    if (rules.size() < 2)
        throw std::runtime_error("the score rules have fewer than two lines: " + scoreRules.string());
    LeftoverPoints points = {0};
    for (int remaining = 0; remaining < MOST_BALLS; ++remaining)
        points.push_back(points.back() + rules[std::min<std::size_t>(remaining, rules.size() - 2)] + POINTS_PER_BUBBLE);
    return points;
}

Measurements ReadMeasurements(const std::filesystem::path& file) {
    Measurements measurements;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int layout = 0;
        Measurement read;
        if (!(fields >> layout) || fields.get() != ',' || !(fields >> std::hex >> read.fingerprint >> std::dec))
            continue;
        for (Run run; fields.get() == ',' && fields >> run.seed >> run.ballsNeeded >> run.ballsUsed >> run.score;)
            read.runs.push_back(run);
        if (!read.runs.empty())
            measurements[layout] = read;
    }
    return measurements;
}

std::vector<Figures> Tune(const std::vector<const Measurement*>& boards, const std::vector<const Measurement*>& played,
                          float winRate, int bubbles, const LeftoverPoints& leftoverPoints) {
    // Each board must be won, so each gets its root of the level's rate.
    const float boardRate = std::pow(winRate, 1 / static_cast<float>(boards.size()));
    std::vector<Figures> figures;
    for (const Measurement* board : boards) {
        std::vector<int> needed;
        for (const Run& run : board->runs)
            needed.push_back(run.ballsNeeded);
        std::ranges::sort(needed);
        figures.push_back({.averageBalls = static_cast<int>(std::lround(Quantile(needed, 0.5f))),
                           .balls = BallsFor(needed, boardRate)});
    }

    // The scores of the runs that the balls would have let win, with what the last board's leftover balls add: those
    // of a person where a person has played every board, and otherwise the bot's.
    const auto& scored = std::ranges::count(played, nullptr) == 0 && played.size() == boards.size() ? played : boards;
    std::vector<int> wins, all;
    for (const Run& last : scored.back()->runs) {
        bool isWon = true;
        for (std::size_t i = 0; i < scored.size(); ++i) {
            const auto run = std::ranges::find(scored[i]->runs, last.seed, &Run::seed);
            isWon = isWon && run != scored[i]->runs.end() && run->ballsNeeded <= figures[i].balls;
        }
        const int leftover =
            std::clamp(figures.back().balls - last.ballsUsed, 0, static_cast<int>(leftoverPoints.size()) - 1);
        (isWon ? wins : all).push_back(last.score + leftoverPoints[leftover]);
    }
    if (wins.empty())
        wins = all;
    std::ranges::sort(wins);
    for (Figures& each : figures)
        each.stars = StarsFor(wins, bubbles);
    return figures;
}

std::string MakeLevelTable(const Levels& levels, const Measurements& measurements, const Measurements& played,
                           const LeftoverPoints& leftoverPoints) {
    const auto current = [&](const Measurements& of, int layout) -> const Measurement* {
        const auto measured = of.find(layout);
        const bool isCurrent =
            measured != of.end() && measured->second.fingerprint == levels.at(layout).board.Fingerprint();
        return isCurrent ? &measured->second : nullptr;
    };
    std::map<int, Figures> figures;
    for (const auto& [layout, level] : levels) {
        if (layout > SECOND_ATTACK)
            continue;
        const int second = layout + SECOND_ATTACK;
        std::vector<int> boards = {layout};
        if (levels.contains(second))
            boards.push_back(second);
        std::vector<const Measurement*> measured, playedByPerson;
        for (const int board : boards) {
            measured.push_back(current(measurements, board));
            playedByPerson.push_back(current(played, board));
        }
        if (std::ranges::count(measured, nullptr) > 0) {
            for (const int board : boards)
                figures[board] = Estimate(levels.at(board).board);
        } else {
            int bubbles = 0;
            for (const int board : boards)
                bubbles += static_cast<int>(levels.at(board).board.size());
            const auto tuned = Tune(measured, playedByPerson, WinRateFor(layout), bubbles, leftoverPoints);
            for (std::size_t i = 0; i < boards.size(); ++i)
                figures[boards[i]] = tuned[i];
        }
        // The score carries over, and stars are stored by the first row.
        for (const int board : boards)
            figures[board].stars = figures[layout].stars;
    }

    std::string table(HEADER);
    const auto addRow = [&](int number, int layout) {
        Figures row = figures.at(layout);
        if (number != layout)
            row.stars[0] = layout;
        table += Row(number, levels.at(layout), row);
    };
    for (int level = 1; level <= LAST_LEVEL; ++level)
        addRow(level, LayoutOf(level));
    for (int level = DOUBLE_BOSS_GAP; level <= LAST_LEVEL; level += DOUBLE_BOSS_GAP)
        addRow(level + SECOND_ATTACK, LayoutOf(level) + SECOND_ATTACK);
    return table;
}

std::string MakeBonusTable(const Levels& levels) {
    std::string table(HEADER);
    for (const auto& [number, level] : levels)
        table += Row(number, level, Estimate(level.board));
    return table;
}

std::string ListFingerprints(const Levels& levels) {
    std::string list;
    for (const auto& [layout, level] : levels)
        list += fmt::format("{},{:08x}\n", layout, level.board.Fingerprint());
    return list;
}

} // namespace zorbel::levelgen
