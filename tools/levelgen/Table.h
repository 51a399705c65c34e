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

/// What the bot has found out about a layout.
struct Measurement {
    /// Of the board that was played. A measurement of another board is not used.
    std::uint32_t fingerprint = 0;
    int averageBalls = 0, balls = 0;
    std::array<int, 3> stars{};
};

using Measurements = std::map<int, Measurement>;

/// Lines of layout, fingerprint, average balls, balls and three star scores; none if the file is missing.
Measurements ReadMeasurements(const std::filesystem::path& file);

/// The game's table of all levels. A layout without a measurement gets an estimate.
std::string MakeLevelTable(const Levels& levels, const Measurements& measurements);
std::string MakeBonusTable(const Levels& levels);
/// Each layout's number and fingerprint, for the measuring command.
std::string ListFingerprints(const Levels& levels);

} // namespace zorbel::levelgen
