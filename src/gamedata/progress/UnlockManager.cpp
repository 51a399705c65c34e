/*
 * Works out what the player has unlocked by comparing fixed level tables with a single number, the
 * highest level from LevelPlayerPrefs, clamped to the map. Item questions go through two shared
 * templates, one for "reached yet" and one for "unlocks at this level", so all item kinds follow
 * the same rules. The gate methods turn that same level into indexes into gateLevels, and use
 * MapLevels::newUnlocked to recognise a gate that has just opened. Bought characters are the
 * exception: they depend on a stored flag.
 */
#include "gamedata/progress/UnlockManager.h"

#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/MapLevels.h"
#include "services/analytics/LocalAnalytics.h"

#include <algorithm>

namespace zorbel {

COMPONENT(UnlockManager);

namespace {

// The value doesn't depend on the item type, so the boost table's constant serves the other tables
// too.
constexpr int NEVER = UnlockTable<BoostType>::NEVER;
// The extra gate closes the last world. It stands past MAX_LEVEL, so no player level opens it, and
// the region of any level on the map has an entry in gateLevels.
constexpr int GATE_COUNT = GlobalData::MAX_LEVEL / UnlockManager::GATE_SIZE + 1;
constexpr int DAILY_LOGIN_REWARD_LEVEL = 9;
constexpr CharacterTheme PREMIUM_CHARACTER = CharacterTheme::PlrCharacter_8;

// Gate 0 gets level 21, gate 1 level 41 and so on: an index is always one less than the number of
// full worlds before its gate.
std::vector<int> MakeGateLevels() {
    std::vector<int> levels;
    for (int world = 1; world <= GATE_COUNT; ++world)
        levels.push_back(world * UnlockManager::GATE_SIZE + 1);
    return levels;
}

template <class Item>
bool IsReached(const UnlockTable<Item>& table, Item item) {
    // An item without a row counts as NEVER and so stays locked.
    return table.LevelOf(item).value_or(NEVER) <= UnlockManager::MaxLevelUnlocked();
}

template <class Item>
Item ToUnlock(const UnlockTable<Item>& table, int level, bool oneTimeOnly) {
    // With `oneTimeOnly`, asking for level 30 gives the Arrow boost while 30 is the highest level,
    // but None once 31 is reached.
    return oneTimeOnly && level != UnlockManager::MaxLevelUnlocked() ? Item::None : table.UnlockedAt(level);
}

bool CheckGate(int gate) {
    if (gate >= 0 && gate < GATE_COUNT)
        return true;
    QelLog::Error("Invalid gate index: {}", gate);
    return false;
}

/// The first gate that may show the wall. It keeps three worlds ahead of the player until the map runs out.
int FirstWallGate() {
    // At level 22 with the lead, (22 + 60 - 2) / 20 = 4, the gate at level 101. Level 21 still
    // gives 79 / 20 = 3. The floor of 2 keeps level 1 at gate 3 as well, where 59 / 20 would give
    // 2. Without the lead, a player standing exactly on a gate's level gets that very gate, which
    // is what lets GetUnlockingGateRegion find a match.
    constexpr int LEAD = 3 * UnlockManager::GATE_SIZE;
    const int level = UnlockManager::MaxLevelUnlocked();
    const int lead = level < GlobalData::MAX_LEVEL - LEAD ? LEAD : 0;
    return (std::max(level, 2) + lead - 2) / UnlockManager::GATE_SIZE;
}

} // namespace

// Rows above level 0 need levels of their own within a table, because UnlockedAt returns just the
// first row that matches. The premium character's row opens it by level alone; a purchase is
// stored apart and doesn't affect IsUnlocked.
const UnlockTable<CharacterTheme> UnlockManager::characterThemeUnlockMap{
    {CharacterTheme::Random, 0},           {CharacterTheme::PlrCharacter_1, 0},   {CharacterTheme::PlrCharacter_2, 45},
    {CharacterTheme::PlrCharacter_3, 200}, {CharacterTheme::PlrCharacter_4, 300}, {CharacterTheme::PlrCharacter_5, 400},
    {CharacterTheme::PlrCharacter_6, 500}, {CharacterTheme::PlrCharacter_7, 600}, {PREMIUM_CHARACTER, 4000},
};

const UnlockTable<EnemyTheme> UnlockManager::dragonThemeUnlockMap{
    {EnemyTheme::Random, 0},        {EnemyTheme::Minion_First, 20}, {EnemyTheme::Minion_Second, 40},
    {EnemyTheme::Minion_Third, 60}, {EnemyTheme::MiniBoss, 50},     {EnemyTheme::Boss, 100},
};

// Rows at 0 are open from the start and rows at NEVER stay closed; ToUnlockBoost reports neither
// kind, so no unlock is announced for them.
const UnlockTable<BoostType> UnlockManager::boostUnlockMap{
    {BoostType::Bomb, 7},
    {BoostType::Magic, 8},
    {BoostType::Arrow, 30},
    {BoostType::Splash, 56},
    {BoostType::Fireball, 76},
    {BoostType::ThunderBubble, 249},
    {BoostType::Snake, 349},
    {BoostType::ThreeBubbles, NEVER},
    {BoostType::PeekUp, NEVER},
    {BoostType::Freeze, 0},
    {BoostType::DoubleCollectiable, 0},
    {BoostType::Parachute, 0},
    {BoostType::SuperBomb, 0},
    {BoostType::Sheild, 0},
};

const UnlockTable<RescueBirdTheme> UnlockManager::babyBirdThemeUnlockMap{
    {RescueBirdTheme::Attacking_Bird_First, 0},
    {RescueBirdTheme::FlyAway_Bird_Pink, 0},
    {RescueBirdTheme::FlyAway_Bird_Green, 0},
    {RescueBirdTheme::FlyAway_Bird_Purple, 0},
    {RescueBirdTheme::FlyAway_Bird_Red, 0},
    {RescueBirdTheme::FlyAway_Bird_Yellow, 0},
    {RescueBirdTheme::FlyAway_Bird_Blue, 0},
    {RescueBirdTheme::Attacking_Bird_Second, NEVER},
    {RescueBirdTheme::Bird_DarkGreen_Obsolete, NEVER},
    {RescueBirdTheme::Bird_LightGreen_Obsolete, NEVER},
};

const UnlockTable<Animals> UnlockManager::animalUnlockMap{
    {Animals::AniObsolete1, 0},   {Animals::AniObsolete2, 0},   {Animals::AniObsolete3, 0},
    {Animals::AniObsolete4, 0},   {Animals::Bg_Creature_1, 0},  {Animals::Bg_Creature_2, 3},
    {Animals::Bg_Creature_3, 22}, {Animals::Bg_Creature_4, 78},
};

// The rows are not strictly in level order (44 comes before 41), and a bubble can come up at
// several levels, as STAR_BUBBLE does at 21 and 69. A lookup has to scan by level and can't rely
// on order or on unique bubbles.
const std::vector<NewBall> UnlockManager::newBalls{
    {12, BubbleType::BLACK_STONE},     {14, BubbleType::THUNDERBALL},    {21, BubbleType::STAR_BUBBLE},
    {24, BubbleType::FROST_BUBBLE},    {44, BubbleType::STONE_BUBBLE},   {41, BubbleType::SKELETON_BUBBLE},
    {47, BubbleType::MUSHROOM},        {69, BubbleType::STAR_BUBBLE},    {75, BubbleType::MUSHROOM},
    {90, BubbleType::SKELETON_BUBBLE}, {119, BubbleType::SMILEY_BUBBLE}, {125, BubbleType::SMILEY_BUBBLE},
    {155, BubbleType::ROTOR_BUBBLE},   {191, BubbleType::ROCKET_BUBBLE}, {271, BubbleType::METEOR_BUBBLE},
};

const std::vector<int> UnlockManager::gateLevels = MakeGateLevels();
const std::map<int, int> UnlockManager::LEVEL_TIPS{{171, 0}};

int UnlockManager::REWARD_AD_LEVEL() {
    return static_cast<int>(QelFireConfig::REWARDED_AD_LEVEL());
}

// The order of the checks matters: a player who has paid, or whose advert tier is at least 5, gets
// level 100 even on an Amazon device. An unset tier hook counts as tier 0. The configured level
// applies to the rest.
int UnlockManager::MIN_LEVEL_FOR_AD() {
    constexpr int PAYING_PLAYER_LEVEL = 100;
    constexpr int AMAZON_STORE_LEVEL = 50;
    constexpr float VALUED_TIER = 5;
    if (LocalAnalytics::Instance()->GetDollarsInAppPurchase() > 0 ||
        (GameDataHooks::advertTierValue ? GameDataHooks::advertTierValue() : 0) >= VALUED_TIER)
        return PAYING_PLAYER_LEVEL;
    return QelLibSetting::IsAmazonRuntime() ? AMAZON_STORE_LEVEL : static_cast<int>(QelFireConfig::AD_LEVEL());
}

// One level before the configured ad level, but not below 13: an ad level of 20 gives 19, one of
// 10 gives 13. It reads the raw setting, so the exceptions in MIN_LEVEL_FOR_AD don't move it.
int UnlockManager::WELCOME_PACK_LEVEL() {
    constexpr int EARLIEST = 13;
    return std::max(static_cast<int>(QelFireConfig::AD_LEVEL()) - 1, EARLIEST);
}

// The clamp also protects the gate code: FirstWallGate and GetMyRegion derive indexes from this
// result, and those stay inside gateLevels because it can't pass MAX_LEVEL.
int UnlockManager::MaxLevelUnlocked() {
    return Clamp(LevelPlayerPrefs::GetMaxUnlockedLevel(), 1, GlobalData::MAX_LEVEL);
}

bool UnlockManager::IsUnlocked(CharacterTheme character) {
    return IsReached(characterThemeUnlockMap, character);
}
bool UnlockManager::IsUnlocked(EnemyTheme enemy) {
    return IsReached(dragonThemeUnlockMap, enemy);
}
bool UnlockManager::IsUnlocked(BoostType boost) {
    return IsReached(boostUnlockMap, boost);
}
bool UnlockManager::IsUnlocked(RescueBirdTheme bird) {
    return IsReached(babyBirdThemeUnlockMap, bird);
}
bool UnlockManager::IsUnlocked(Animals animal) {
    return IsReached(animalUnlockMap, animal);
}

bool UnlockManager::IsUnlocked(int levelIndex, int levelToCheck) {
    return levelIndex <= (levelToCheck == -1 ? MaxLevelUnlocked() : levelToCheck);
}

bool UnlockManager::IsRaceUnlocked() {
    return IsUnlocked(MULTIPLAYER_RACE_UNLOCK_LEVEL);
}
bool UnlockManager::IsDailyLoginRewardUnlocked() {
    return IsUnlocked(DAILY_LOGIN_REWARD_LEVEL);
}

CharacterTheme UnlockManager::ToUnlockCharacterTheme(int level, bool unlockOneTimeOnly) {
    return ToUnlock(characterThemeUnlockMap, level, unlockOneTimeOnly);
}

EnemyTheme UnlockManager::ToUnlockDragonTheme(int level, bool unlockOneTimeOnly) {
    return ToUnlock(dragonThemeUnlockMap, level, unlockOneTimeOnly);
}

BoostType UnlockManager::ToUnlockBoost(int level, bool unlockOneTimeOnly) {
    return ToUnlock(boostUnlockMap, level, unlockOneTimeOnly);
}

RescueBirdTheme UnlockManager::ToUnlockBabyBirdTheme(int level, bool unlockOneTimeOnly) {
    return ToUnlock(babyBirdThemeUnlockMap, level, unlockOneTimeOnly);
}

Animals UnlockManager::ToUnlockAnimal(int level, bool unlockOneTimeOnly) {
    return ToUnlock(animalUnlockMap, level, unlockOneTimeOnly);
}

bool UnlockManager::IsSpecialCharacter(CharacterTheme character) {
    return character == PREMIUM_CHARACTER;
}

// Looks at the purchase alone; reaching the character's level doesn't make this true.
bool UnlockManager::IsSpecialUnlocked(CharacterTheme character) {
    return IsSpecialCharacter(character) && IsPremiumCharacterZirUnlocked();
}

bool UnlockManager::IsPremiumCharacterZirUnlocked() {
    return Prefs::GetBool(PP_KEY_PREMIUM_CHARACTER_ZIR);
}

void UnlockManager::SetIsPremiumCharacterZirUnlocked(bool bought) {
    Prefs::SetBool(PP_KEY_PREMIUM_CHARACTER_ZIR, bought);
}

CharacterTheme UnlockManager::GetRandomUnlockedCharacter() {
    using enum CharacterTheme;
    // The first character goes in unconditionally, so there is always something to pick from. The
    // premium one joins by purchase, not by level.
    std::vector candidates{PlrCharacter_1};
    for (const auto character : {PlrCharacter_5, PlrCharacter_3, PlrCharacter_4, PlrCharacter_2, PlrCharacter_6})
        if (IsUnlocked(character))
            candidates.push_back(character);
    if (IsSpecialUnlocked(PREMIUM_CHARACTER))
        candidates.push_back(PREMIUM_CHARACTER);
    return QelRandom::pickRandom(candidates);
}

bool UnlockManager::GetLevelUpStatus() {
    return QelPlayerPrefs::GetBool(PP_KEY_IS_LEVELUP_COMPLETE, false);
}
void UnlockManager::SetLevelUpStatus(bool complete) {
    QelPlayerPrefs::SetBool(PP_KEY_IS_LEVELUP_COMPLETE, complete);
}

// Levels 1 to 20 give 0, and 21 gives 1. The clamp makes any input usable as an index into
// gateLevels: 0 or less gives the first region, and a huge value such as DUMMY_LEVEL gives the
// last.
int UnlockManager::GetMyRegion(int level) {
    return Clamp((level - 1) / GATE_SIZE, 0, GATE_COUNT - 1);
}

bool UnlockManager::IsGateUnlocked(int gate) {
    // CheckGate has to come first, since it keeps a bad index from reading outside gateLevels.
    return CheckGate(gate) && IsUnlocked(gateLevels[gate]);
}

bool UnlockManager::AmUnlocking(int gate) {
    // Both comparisons are needed: the level must be the newly won one and still the player's
    // highest. The idle value -1 matches no gate, as gate levels begin at 21.
    return CheckGate(gate) && gateLevels[gate] == MapLevels::newUnlocked && gateLevels[gate] == MaxLevelUnlocked();
}

int UnlockManager::GetFirstLockedGateRegion() {
    // Near the end of the map, where the lead is gone, a player at a gate's level would get the
    // gate already reached; the region's index is one higher and moves the wall on to the next.
    return std::max(FirstWallGate(), GetMyRegion(MaxLevelUnlocked()));
}

int UnlockManager::GetUnlockingGateRegion() {
    const int gate = FirstWallGate();
    return AmUnlocking(gate) ? gate : -1;
}

int UnlockManager::GetCamLockLevel() {
    // At level 25 the region is 1, its gate stands at 41, and the result is 40.
    return gateLevels[GetMyRegion(MaxLevelUnlocked())] - 1;
}

void UnlockManager::Init() {
    AppConfig::AdjustConfigFactor();
    QelLog::Dbg("Editor Gate == {}", QelJsonConvert::Serialize(gateLevels));
}

void UnlockManager::RefreshPause() {
    // A continued session keeps the adjustment already made; otherwise it is made again.
    if (!LocalAnalytics::Instance()->IsContinuedSession)
        AppConfig::AdjustConfigFactor();
}

} // namespace zorbel
