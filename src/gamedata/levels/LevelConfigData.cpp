/*
 * Formats a level row as one line of named values for reading; `AverageBalls` is left out, and the
 * arguments must follow the placeholder numbers.
 */
#include "gamedata/levels/LevelConfigData.h"

#include "platform/core/Format.h"

namespace zorbel {

std::string LevelConfigData::ToString() const {
    return Format("[LevelConfigData: Level={0}, SquirrelBirds={1}, Balls={2}, StarOneScore={3}, StarTwoScore={4}, "
                  "StarThreeScore={5}, GameMode={6},LevelType={7}]",
                  Level, SquirrelBirds, Balls, StarOneScore, StarTwoScore, StarThreeScore, GameMode, LevelType);
}

} // namespace zorbel
