#pragma once

#include "levelgen/Plan.h"

#include <filesystem>

namespace zorbel::levelgen {

struct Level {
    Board board;
    GameMode::Type mode{};
    LevelType type{};
};

/// By layout number.
using Levels = std::map<int, Level>;

/// One play of a board by the bot with unlimited balls, with a fair player's aim or as a person plays.
struct Run {
    int seed = 0;
    /// The fewest balls that it could have begun with and still won, and those it had used up when it won.
    int ballsNeeded = 0, ballsUsed = 0;
    /// Without what balls left over add. A second attack's includes the first's.
    int score = 0;
};

/// What the bot has found out about a layout.
struct Measurement {
    /// Of the board that was played. A measurement of another board is not used.
    std::uint32_t fingerprint = 0;
    std::vector<Run> runs;
};

using Measurements = std::map<int, Measurement>;

/// What a level's row says of its balls and stars.
struct Figures {
    int averageBalls = 0, balls = 0;
    std::array<int, 3> stars{};
};

/// The points of a number of balls left over at a win, from the score rules of the game's data.
using LeftoverPoints = std::vector<int>;

LeftoverPoints ReadLeftoverPoints(const std::filesystem::path& scoreRules);

/// Lines of layout, fingerprint and runs, as scripts/measure-levels writes them; none if the file is missing.
Measurements ReadMeasurements(const std::filesystem::path& file);

/// Balls for each board of a level, with which the bot wins `winRate` of its attempts at the whole level, and star
/// scores with which every win of a person earns a star, about half of them two and a fifth three. The stars come from
/// the runs that a person `played` of every board, or else from the bot's. The boards' runs are matched by seed.
std::vector<Figures> Tune(const std::vector<const Measurement*>& boards, const std::vector<const Measurement*>& played,
                          float winRate, int bubbles, const LeftoverPoints& leftoverPoints);

/// The game's table of all levels, its balls from the bot's `measurements` and its stars from what a person `played`.
/// A layout without a measurement gets an estimate.
std::string MakeLevelTable(const Levels& levels, const Measurements& measurements, const Measurements& played,
                           const LeftoverPoints& leftoverPoints);
std::string MakeBonusTable(const Levels& levels);
/// Each layout's number and fingerprint, for the measuring command.
std::string ListFingerprints(const Levels& levels);

} // namespace zorbel::levelgen
