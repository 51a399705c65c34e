#pragma once

#include "foundation/utility/CountryCodes.h"
#include "gamedata/levels/IntGrid.h"
#include "gamedata/levels/LevelConfigData.h"
#include "gamedata/themes/EnemyTheme.h"

#include <functional>
#include <map>
#include <string>

namespace zorbel {

/// The current level number, the level table and what follows from them. Any level the player can reach has a row:
/// those above `MAX_SUPPORTED_LEVELS` fold back into the designed range, and late designed levels borrow an earlier
/// row.
class GlobalData {
public:
    using LevelConfigData = zorbel::LevelConfigData;

    static constexpr int MAX_SUPPORTED_LEVELS = 10'000;
    /// The lowest level that folding comes back to.
    static constexpr int MAX_SUPPORTED_LEVELS_OFFSET = 2'000;
    /// The last level of the map.
    static constexpr int MAX_LEVEL = 50'000;
    /// How far above a double-boss level the row of its second attack stands.
    static constexpr int SECOND_ATTACK_OFFSET = 10'000;
    static constexpr int NEVERLAND_LEVEL_NUMBER = 1'000'001;
    static constexpr int SCORE_RULE_COLUMNS = 4;

    /// The level being played or about to be, written by the screens that start one.
    static inline int Level = 1;
    /// Stars newly earned by the last win, for the map's star flights.
    static inline int PreviousLevelNewStar = -1;
    static inline bool PreviousLevelStarPosted = false;

    static inline LevelConfigMap LevelConfigDataMap;
    /// Row r holds the points for a count of r: column 1 for a combo, 2 for a drop step, 3 for a leftover ball. All
    /// zeros until the file has been read.
    static inline IntGrid PointReward{15, SCORE_RULE_COLUMNS};
    /// Three-letter country codes to two-letter ones.
    static inline const auto& ISO_MAP = CountryCodes::ISO3_TO_ISO2;

    // Loading

    /// Reads the level table now and the score rules in the background, unless both are in already.
    static void LoadLevelData(bool forceRefresh = false);
    static void LevelDataLoaded(LevelConfigMap levels);
    static void PointsDataLoaded(IntGrid points);
    static bool DataLoaded() { return levelDataLoaded && pointsDataLoaded; }
    static LevelConfigMap GetBonusRawData();

    // Level numbers

    static int GetCurrentLevel() { return Level; }
    static void SetCurrentLevel(int level) { Level = level; }
    static int CheckCurrentLevelAndGetValidLevel(int level) { return level; }
    static bool IsValidLevel();
    static int GetMaxSupportedLevel(int level);
    static int GetMaxSupportedCurrentLevel();
    /// The number under which the current level is reported to analytics.
    static int GetReportingLevel(bool isSecondWitchAttack);
    /// The number of the row and layout that the current level plays.
    static int GetCurrentLevelMapped(bool isSecondWitchAttack);
    /// The number of the bonus row and layout that follow the current level.
    static int GetCurrentBonusLevel();
    /// The row that describes any level, valid until the next load; null, with an error logged, if the table has a gap.
    static const LevelConfigData* GetLevelConfig(int level);

    // Boss levels. From here on a level of 0 means the current one.

    static bool IsDragonLevel(int level = 0);
    static bool IsDragonMiniBossLevel(int level = 0);
    static bool IsDragonDoubleBossLevel(int level = 0);
    static int GetNextDragonLevel(int level, EnemyTheme theme);
    static int GetPrevDragonLevel(int level, EnemyTheme theme);
    static int GetDragonLevel(int level, int count, EnemyTheme theme);

    // Rescue modes. A level without a row counts as a plain rescue.

    static int CurrentLevelGameMode(int level = 0);
    static bool IsSweetRushLevel(int level = 0);
    static bool IsBabyRescueLevel(int level = 0);
    static bool IsPenguinTreatLevel(int level = 0);
    static bool IsRescueReindeerLevel(int level = 0);
    static bool IsFlyAwayBirdsLevel(int level = 0);
    static bool IsRescueNewDavedLevel(int level = 0);
    static bool IsDavedRescueLevel(int level = 0);
    static bool IsNewPenguinTreatLevel(int level = 0);
    static bool IsDecorateTheSnowManLevel(int level = 0);
    static bool IsIceCreamLevel(int level = 0);
    static bool IsCollectibleLevel(int level = 0);

    // Layout kinds

    /// The type in the row of exactly that number, neither folded nor borrowed; 0 for a boss level.
    static int GetLevelType(int level = 0);
    static bool IsLeadTheButterflyLevel(int level = 0);
    static bool IsBigBirdLevel(int level = 0);
    static bool IsCircularLevel(int level = 0);
    static bool IsHavingAnyLevelType();

    // Other games

    static bool IsNeverlandActive();
    /// Here it is -1 that means the current level.
    static bool IsNeverlandLevel(int level = -1);
    static bool IsCherryMonsterLevel(int level = 0);
    static bool IsPayWallLevel(int /*level*/) { return false; }

private:
    static inline bool levelDataLoaded = false;
    static inline bool pointsDataLoaded = false;
};

} // namespace zorbel
