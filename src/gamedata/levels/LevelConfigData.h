#pragma once

#include <string>
#include <unordered_map>

namespace zorbel {

/// One row of the level table.
struct LevelConfigData {
    int Level = 0;
    int SquirrelBirds = 0; ///< Creatures to free.
    int Balls = 0;         ///< Balls that the level starts with.
    int AverageBalls = 0;  ///< Balls that a win typically takes.
    int StarOneScore = 0;  ///< In rows from `UnlockManager::REPEAT_LEVEL_DATA` on: the row to play instead.
    int StarTwoScore = 0;
    int StarThreeScore = 0;
    int GameMode = 0;  ///< A `GameMode::Type`.
    int LevelType = 0; ///< A `LevelType`.

    std::string ToString() const;
    bool operator==(const LevelConfigData&) const = default;
};

/// Rows by their level number.
using LevelConfigMap = std::unordered_map<int, LevelConfigData>;

/// A whole level table as read from its file.
struct LevelConfigFileData {
    int Version = 0;
    LevelConfigMap Data;
};

} // namespace zorbel
