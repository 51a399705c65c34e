/*
 * Answers questions about a level from its number and from the level table, which is held in one
 * static map. Mode and layout questions replace 0 by the current level, let `GetLevelConfig` fold
 * and borrow, then compare one column of the row found. Boss questions are pure arithmetic on the
 * number and need no table. `LoadLevelData` has to run before the table is asked, or lookups log
 * an error and fall back to defaults.
 */
#include "gamedata/levels/GlobalData.h"

#include "foundation/QelLog.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GameMode.h"
#include "gamedata/levels/LevelType.h"
#include "gamedata/levels/LevelsConfigDownloader.h"
#include "gamedata/levels/MyUtilities.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"

namespace zorbel {
namespace {

using Mode = GameMode::Type;

constexpr const char* SCORE_RULES_PATH = "MapData/config_high_score_rules";
constexpr int BONUS_LEVEL_COUNT = 5;
// Lies above `MAX_LEVEL`, so no level of the map is taken for a Neverland one.
constexpr int FIRST_ENDLESS_NUMBER = 100'000;

int OrCurrent(int level) {
    return level == 0 ? GlobalData::Level : level;
}

const LevelConfigData* FindRow(int number) {
    const auto row = GlobalData::LevelConfigDataMap.find(number);
    if (row != GlobalData::LevelConfigDataMap.end())
        return &row->second;
    QelLog::Error("Config not found for level: {}", number);
    return nullptr;
}

bool HasMode(int level, Mode mode) {
    return GlobalData::CurrentLevelGameMode(level) == static_cast<int>(mode);
}

// A level without a row has no type at all, not even `Normal`, whereas `HasMode` treats such a
// level as `Rescue`.
bool HasType(int level, LevelType type) {
    const auto* row = GlobalData::GetLevelConfig(OrCurrent(level));
    return row && row->LevelType == static_cast<int>(type);
}

int DragonGap(EnemyTheme theme) {
    return theme == EnemyTheme::Boss ? UnlockManager::DRAGON_DOUBLE_BOSS_GAP : UnlockManager::DRAGON_MINI_BOSS_GAP;
}

} // namespace

void GlobalData::LoadLevelData(bool forceRefresh) {
    // Both parts must be in, so a call made while the score rules are still being read loads the
    // table again.
    if (DataLoaded() && !forceRefresh)
        return;
    LevelPlayerPrefs::SetUnlock(1);
    MyUtilities::ParseFileAsync(SCORE_RULES_PATH, SCORE_RULE_COLUMNS, &PointsDataLoaded);
    LevelDataLoaded(LevelsConfigDownloader::Instance()->GetRawData());
}

void GlobalData::LevelDataLoaded(LevelConfigMap levels) {
    LevelConfigDataMap = std::move(levels);
    // A table with too few rows is still used and counts as loaded; its gaps show up later as
    // errors from `FindRow`.
    if (std::ssize(LevelConfigDataMap) < MAX_SUPPORTED_LEVELS)
        QelLog::Error("Invalid data. Max level = {} but configured data for {}", MAX_LEVEL, LevelConfigDataMap.size());
    levelDataLoaded = true;
}

void GlobalData::PointsDataLoaded(IntGrid points) {
    PointReward = std::move(points);
    pointsDataLoaded = true;
}

LevelConfigMap GlobalData::GetBonusRawData() {
    return LevelsConfigDownloader::Instance()->GetBonusRawData();
}

bool GlobalData::IsValidLevel() {
    return (Level >= 1 && Level <= MAX_LEVEL) || IsNeverlandLevel();
}

// Levels up to 10,000 stay as they are, and those above run through 2,000 to 9,999 again and
// again. So 10,001 gives 1 % 8,000 + 2,000 = 2,001, 17,999 gives 9,999 and 18,000 starts over at
// 2,000.
int GlobalData::GetMaxSupportedLevel(int level) {
    constexpr int CYCLE = MAX_SUPPORTED_LEVELS - MAX_SUPPORTED_LEVELS_OFFSET;
    return level <= MAX_SUPPORTED_LEVELS ? level : (level - MAX_SUPPORTED_LEVELS) % CYCLE + MAX_SUPPORTED_LEVELS_OFFSET;
}

int GlobalData::GetMaxSupportedCurrentLevel() {
    return GetMaxSupportedLevel(Level);
}

// The folded number is at most 10,000, so a second attack gets a number above every first one:
// level 12,500 folds to 4,500 and its second attack is 14,500.
int GlobalData::GetReportingLevel(bool isSecondWitchAttack) {
    return GetMaxSupportedCurrentLevel() + (isSecondWitchAttack ? SECOND_ATTACK_OFFSET : 0);
}

int GlobalData::GetCurrentLevelMapped(bool isSecondWitchAttack) {
    const int number = GetReportingLevel(isSecondWitchAttack);
    if (GetMaxSupportedCurrentLevel() < UnlockManager::REPEAT_LEVEL_DATA)
        return number;
    // Looked up directly because `GetLevelConfig` would fold a second-attack number back into the
    // designed range, turning 14,500 into 6,500. Without a row the number itself is kept.
    const auto* row = FindRow(number);
    return row ? row->StarOneScore : number;
}

// Counts the double-boss levels reached and cycles through 1 to 5, so the sixth gives (6 - 1) % 5
// + 1 = 1. The current level must have reached the first one; below it the result is 0.
int GlobalData::GetCurrentBonusLevel() {
    return (Level / UnlockManager::DRAGON_DOUBLE_BOSS_GAP - 1) % BONUS_LEVEL_COUNT + 1;
}

const LevelConfigData* GlobalData::GetLevelConfig(int level) {
    const int folded = GetMaxSupportedLevel(level);
    const auto* row = FindRow(folded);
    // Borrowing goes one step only, so the row named in `StarOneScore` is returned as it stands.
    // Its `Level` is then the number of the earlier row, not the one asked for.
    return row && folded >= UnlockManager::REPEAT_LEVEL_DATA ? FindRow(row->StarOneScore) : row;
}

// A double-boss level counts here only if it is also a multiple of `DRAGON_GAP`, as the mini-boss
// test excludes it.
bool GlobalData::IsDragonLevel(int level) {
    return IsDragonMiniBossLevel(level) || OrCurrent(level) % UnlockManager::DRAGON_GAP == 0;
}

bool GlobalData::IsDragonMiniBossLevel(int level) {
    return OrCurrent(level) % UnlockManager::DRAGON_MINI_BOSS_GAP == 0 && !IsDragonDoubleBossLevel(level);
}

bool GlobalData::IsDragonDoubleBossLevel(int level) {
    return OrCurrent(level) % UnlockManager::DRAGON_DOUBLE_BOSS_GAP == 0;
}

int GlobalData::GetNextDragonLevel(int level, EnemyTheme theme) {
    return GetDragonLevel(level, 1, theme);
}
int GlobalData::GetPrevDragonLevel(int level, EnemyTheme theme) {
    return GetDragonLevel(level, 0, theme);
}

// Rounds down to a multiple of the theme's gap and goes `count` gaps further. With a gap of 20,
// level 45 has 40 before it and 60 after it, while level 40 is its own previous one. A level of 0
// is taken literally here, not as the current level.
int GlobalData::GetDragonLevel(int level, int count, EnemyTheme theme) {
    return (level / DragonGap(theme) + count) * DragonGap(theme);
}

int GlobalData::CurrentLevelGameMode(int level) {
    const auto* row = GetLevelConfig(OrCurrent(level));
    return row ? row->GameMode : static_cast<int>(Mode::Rescue);
}

bool GlobalData::IsSweetRushLevel(int level) {
    return HasMode(level, Mode::SweetRush);
}
bool GlobalData::IsBabyRescueLevel(int level) {
    return HasMode(level, Mode::BabyRescue);
}
bool GlobalData::IsPenguinTreatLevel(int level) {
    return HasMode(level, Mode::PenguinTreat);
}
bool GlobalData::IsRescueReindeerLevel(int level) {
    return HasMode(level, Mode::RescueReindeer);
}
bool GlobalData::IsFlyAwayBirdsLevel(int level) {
    return HasMode(level, Mode::FlyAwayBirds);
}
bool GlobalData::IsRescueNewDavedLevel(int level) {
    return HasMode(level, Mode::RescueNewDaved);
}
bool GlobalData::IsDavedRescueLevel(int level) {
    return HasMode(level, Mode::Rescue) || IsRescueNewDavedLevel(level);
}
bool GlobalData::IsNewPenguinTreatLevel(int level) {
    return HasMode(level, Mode::NewPenguinTreat);
}
bool GlobalData::IsDecorateTheSnowManLevel(int level) {
    return HasMode(level, Mode::SnowMan);
}
bool GlobalData::IsIceCreamLevel(int level) {
    return HasMode(level, Mode::IceCream);
}

// The table may hold a mode number that the enum lacks; such a level is neither a rescue nor a
// collectible one.
bool GlobalData::IsCollectibleLevel(int level) {
    return !IsDavedRescueLevel(level) && IsDefined(static_cast<Mode>(CurrentLevelGameMode(level)));
}

int GlobalData::GetLevelType(int level) {
    // Levels beyond the table have no row of their own, which is no fault here.
    const auto row = LevelConfigDataMap.find(OrCurrent(level));
    // The boss test comes first and hides any type in the row. `HasType` does fold and borrow and
    // ignores bosses, so the two can disagree about the same level.
    return IsDragonLevel(level) || row == LevelConfigDataMap.end() ? 0 : row->second.LevelType;
}

bool GlobalData::IsLeadTheButterflyLevel(int level) {
    return HasType(level, LevelType::LeadTheButterfly);
}
bool GlobalData::IsBigBirdLevel(int level) {
    return HasType(level, LevelType::BigBird);
}
bool GlobalData::IsCircularLevel(int level) {
    return HasType(level, LevelType::Circular);
}
bool GlobalData::IsHavingAnyLevelType() {
    return IsBigBirdLevel() || IsLeadTheButterflyLevel() || IsCircularLevel();
}

bool GlobalData::IsNeverlandActive() {
    return QelFireConfig::ENABLE_NEVERLAND();
}

// With the feature switched off even a high number is refused, and `IsValidLevel` then rejects it
// too.
bool GlobalData::IsNeverlandLevel(int level) {
    return (level == -1 ? Level : level) >= FIRST_ENDLESS_NUMBER && IsNeverlandActive();
}

bool GlobalData::IsCherryMonsterLevel(int level) {
    return OrCurrent(level) == UnlockManager::CHERRY_MONSTER_LEVELS;
}

} // namespace zorbel
