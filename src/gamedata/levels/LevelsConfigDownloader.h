#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/levels/LevelConfigData.h"

#include <string_view>

namespace zorbel {

/// Reads the level tables that ship with the game. Its object also hosts the background reads of `MyUtilities`.
class LevelsConfigDownloader : public QelSingleton<LevelsConfigDownloader> {
public:
    static constexpr const char* RESOURCE_FOLDER_PATH = "MapData/";
    static constexpr const char* CONFIG_FILE_NAME = "GameLevelsConfigV8";
    static constexpr const char* CONFIG_FILE_EXTENSION = ".csv";
    static constexpr const char* RESOURCE_PATH = "MapData/GameLevelsConfigV8";
    static constexpr const char* BONUS_LEVEL_RESOURCE_PATH = "MapData/BonusLevelsConfigNew";

    /// The columns of a row. The category, the balls and the range belong to the design sheet and are not read; the
    /// last column is optional.
    enum Column {
        COL_LEVEL,
        COL_STAR1,
        COL_STAR2,
        COL_STAR3,
        COL_AVG_WINBALLS,
        COL_DIFF_CATEGORY,
        COL_DIFF_SCORE,
        COL_BIRDS,
        COL_BALLS,
        COL_RANGE,
        COL_MODE,
        COL_LEVEL_TYPE,
    };

    /// The version of the main table last read.
    int levelConfigVersion = 0;

    /// Never fails as a whole: a bad row is logged and left out.
    static LevelConfigFileData ParseLevelConfig(std::string_view text);

    LevelConfigFileData GetRawDataLocal() const;
    LevelConfigMap GetRawData();
    LevelConfigMap GetRawDataInternal(LevelConfigFileData file);
    LevelConfigMap GetBonusRawData() const;
};

} // namespace zorbel
