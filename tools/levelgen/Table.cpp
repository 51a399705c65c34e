#include "levelgen/Table.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>

namespace zorbel::levelgen {
namespace {

constexpr std::string_view HEADER =
    "version,8\nLevel,Star1,Star2,Star3,AvgWinBalls,DiffCategory,DiffScore,Birds,Balls,Range,Mode,LevelType\n";
constexpr int POINTS_PER_BUBBLE = 10;
/// Borrowed layouts come from here on, where the game has shown all it has.
constexpr int FIRST_BORROWED = 1001;

Measurement Estimate(const Board& board) {
    const int averageBalls = board.CountClusters() + 5, bubbles = static_cast<int>(board.size());
    return {.averageBalls = averageBalls,
            .balls = averageBalls + averageBalls / 4 + 4,
            .stars = {POINTS_PER_BUBBLE * bubbles / 2, 35 * bubbles, 55 * bubbles}};
}

std::string Row(int number, const Level& level, const Measurement& measured) {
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

Measurements ReadMeasurements(const std::filesystem::path& file) {
    Measurements measurements;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        int layout = 0;
        Measurement read;
        if (std::sscanf(line.c_str(), "%d,%x,%d,%d,%d,%d,%d", &layout, &read.fingerprint, &read.averageBalls,
                        &read.balls, &read.stars[0], &read.stars[1], &read.stars[2]) == 7)
            measurements[layout] = read;
    }
    return measurements;
}

std::string MakeLevelTable(const Levels& levels, const Measurements& measurements) {
    Measurements figures;
    for (const auto& [layout, level] : levels) {
        const auto measured = measurements.find(layout);
        const bool isCurrent =
            measured != measurements.end() && measured->second.fingerprint == level.board.Fingerprint();
        figures[layout] = isCurrent ? measured->second : Estimate(level.board);
        if (layout > SECOND_ATTACK) // The score carries over, and stars are stored by the first row.
            figures[layout].stars = figures[layout - SECOND_ATTACK].stars;
    }

    std::string table(HEADER);
    const auto addRow = [&](int number, int layout) {
        Measurement row = figures.at(layout);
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
