/*
 * Turns the game's enum values into translated texts and sorts them into classes. Boost names and
 * descriptions come from one table searched by BoostText; the other names come from switches that
 * hand a text id to TextStrings. Several class tests compare a value with the first and last of a
 * run, so they lean on the order in which the enums are declared. IsUnlocked and IsUnlockAndActive
 * put their question to UnlockManager.
 */
#include "gamedata/Extensions.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/MapLevels.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"

#include <optional>

namespace zorbel::Extensions {
namespace {

using enum TextId;

// Only fills in the number in the super bomb's texts; it is local to this file, so no code
// elsewhere can read it.
constexpr int SUPER_BOMB_ROWS = 5;

struct BoostTexts {
    BoostType boost;
    TextId name;
    TextId description;
    /// For the texts that have a place for a number.
    int amount = 0;
};

// A boost missing here has neither name nor description, so a new boost needs a row. The order of
// the rows is free, since the search compares the boost itself. Rows without a fourth value keep
// an amount of 0.
constexpr BoostTexts BOOST_TEXTS[] = {
    {BoostType::Arrow, ID_ARROW, ID_ARROW_DETAILS},
    {BoostType::DoubleScore, ID_DOUBLE_SCORE, ID_DOUBLE_SCORE_DETAILS},
    {BoostType::ThreeBubbles, ID_THREE_BUBBLE, ID_THREE_BUBBLE_DETAILS},
    {BoostType::PlusBalls, ID_PLUS_BALLS, ID_PLUS_BALLS_DETAILS, AppConfig::PlusBallsCount},
    {BoostType::Splash, ID_SPLASH, ID_SPLASH_DETAILS},
    {BoostType::ThunderBubble, ID_THUNDER_BOOST, ID_THUNDER_BOOST_DETAILS},
    {BoostType::Bomb, ID_BOMB, ID_BOMB_DETAILS},
    {BoostType::Magic, ID_MAGIC, ID_MAGIC_DETAILS},
    {BoostType::PeekUp, ID_PEEK, ID_PEEK_DESCRIPTION},
    {BoostType::Fireball, ID_FIREBALL, ID_FIREBALL_DETAILS},
    {BoostType::Snake, ID_SNAKE, ID_SNAKE_DETAILS},
    {BoostType::Freeze, ID_FREEZE, ID_FREEZE_DETAILS, AppConfig::NEVERLAND_FREEZE_TIME_SEC},
    {BoostType::Parachute, ID_PARACHUTE, ID_PARACHUTE_DETAILS},
    {BoostType::SuperBomb, ID_SUPER_BOMB, ID_SUPER_BOMB_DETAILS, SUPER_BOMB_ROWS},
    {BoostType::Sheild, ID_SHIELD, ID_SHIELD_DETAILS},
    {BoostType::DoubleCollectiable, ID_DOUBLE_KEYS, ID_DOUBLE_KEYS_DETAILS},
};

// The caller picks the column through a member pointer, so names and descriptions share one
// search. An amount of 0 means a plain text; any other is passed on for either column. SuperBomb
// has 5, so its description is fetched with GetFmt and 5, while Arrow's goes through Get.
std::string BoostText(BoostType boost, TextId BoostTexts::* text, std::string_view what) {
    for (const BoostTexts& row : BOOST_TEXTS)
        if (row.boost == boost)
            return row.amount == 0 ? TextStrings::Get(row.*text) : TextStrings::GetFmt(row.*text, row.amount);
    // Reached when no row matches, as for BoostType::None; `what` only tells the log which text
    // was asked for.
    QelLog::Error("Unknown Boost Get {}: {}", what, EnumName(boost));
    return {};
}

template <class E>
bool IsBetween(E value, E first, E last) {
    // Both ends count. Enumerators compare by their underlying values, so one inserted between the
    // ends, or moved across them, changes what the callers answer without any change here.
    return first <= value && value <= last;
}

} // namespace

std::string GetName(BoostType boost) {
    return BoostText(boost, &BoostTexts::name, "Name");
}
std::string GetDescription(BoostType boost) {
    return BoostText(boost, &BoostTexts::description, "Description");
}

std::string GetPetName(BoostType boost) {
    switch (boost) {
    case BoostType::Bomb: return TextStrings::Get(ID_BOMB_PET);
    case BoostType::Magic: return TextStrings::Get(ID_RAINBOW_PET);
    case BoostType::Fireball: return TextStrings::Get(ID_FIREBALL_PET);
    case BoostType::Snake: return TextStrings::Get(ID_SNAKE_PET);
    // A boost without a case gets the random text, and nothing is logged.
    default: return TextStrings::Get(ID_RANDOM);
    }
}

std::string GetName(Animals animal) {
    switch (animal) {
    case Animals::Bg_Creature_1: return TextStrings::Get(ID_BIRDY_BLUE_ANI);
    case Animals::Bg_Creature_2: return TextStrings::Get(ID_BIRDY_BLUE_DRAWING_ANI);
    case Animals::Bg_Creature_3: return TextStrings::Get(ID_BIRDY_GREEN_ANI);
    case Animals::Bg_Creature_4: return TextStrings::Get(ID_BIRDY_RED_ANI);
    // Unlike the enemy and character versions, this one logs a value without a case before giving
    // the empty text.
    default: QelLog::Error("GetName Animal item theme: {}", EnumName(animal)); return {};
    }
}

std::string GetName(EnemyTheme enemy) {
    switch (enemy) {
    case EnemyTheme::Minion_First: return TextStrings::Get(ID_MINION1);
    case EnemyTheme::Minion_Second: return TextStrings::Get(ID_MINION2);
    case EnemyTheme::Minion_Third: return TextStrings::Get(ID_MINION3);
    case EnemyTheme::MiniBoss: return TextStrings::Get(ID_MINI_BOSS);
    case EnemyTheme::Boss: return TextStrings::Get(ID_DRAGON_BOSS);
    case EnemyTheme::Random: return TextStrings::Get(ID_RANDOM);
    default: return {};
    }
}

std::string GetName(CharacterTheme character) {
    switch (character) {
    case CharacterTheme::PlrCharacter_1: return TextStrings::Get(ID_PLY_CHARACTER1);
    case CharacterTheme::PlrCharacter_2: return TextStrings::Get(ID_PLY_CHARACTER2);
    case CharacterTheme::PlrCharacter_3: return TextStrings::Get(ID_PLY_CHARACTER3);
    case CharacterTheme::PlrCharacter_4: return TextStrings::Get(ID_PLY_CHARACTER4);
    case CharacterTheme::PlrCharacter_5: return TextStrings::Get(ID_PLY_CHARACTER5);
    case CharacterTheme::PlrCharacter_6: return TextStrings::Get(ID_PLY_CHARACTER6);
    case CharacterTheme::PlrCharacter_7: return TextStrings::Get(ID_PLY_CHARACTER7);
    case CharacterTheme::PlrCharacter_8: return TextStrings::Get(ID_CHARACTER_ZIR);
    case CharacterTheme::Random: return TextStrings::Get(ID_RANDOM);
    default: return {};
    }
}

std::string GetName(RescueBirdTheme bird) {
    switch (bird) {
    case RescueBirdTheme::FlyAway_Bird_Pink: return TextStrings::Get(ID_RESCUE_PINK);
    case RescueBirdTheme::FlyAway_Bird_Green: return TextStrings::Get(ID_RESCUE_GREEN);
    case RescueBirdTheme::FlyAway_Bird_Purple: return TextStrings::Get(ID_RESCUE_PURPLE);
    case RescueBirdTheme::FlyAway_Bird_Red: return TextStrings::Get(ID_RESCUE_RED);
    case RescueBirdTheme::FlyAway_Bird_Yellow: return TextStrings::Get(ID_RESCUE_YELLOW);
    case RescueBirdTheme::FlyAway_Bird_Blue: return TextStrings::Get(ID_RESCUE_BLUE);
    case RescueBirdTheme::Attacking_Bird_First: return TextStrings::Get(ID_RESCUE_ATTACK_ONE);
    case RescueBirdTheme::Attacking_Bird_Second: return TextStrings::Get(ID_RESCUE_ATTACK_TWO);
    default: QelLog::Error("GetName baby bird theme: {}", EnumName(bird)); return {};
    }
}

std::vector<std::string> GetCostumeNames(CharacterTheme character) {
    // Literal skin names, not translated ones. The first character has two; every other value,
    // Random included, gets the single "default".
    if (character == CharacterTheme::PlrCharacter_1)
        return {"Costume-Default", "Costume-01"};
    return {"default"};
}

bool IsPreLevelBoost(BoostType boost) {
    // Two runs joined: the second starts at Freeze, as the one in IsNeverlandBoost does, but ends
    // at Bomb_Board.
    return IsBetween(boost, BoostType::Arrow, BoostType::ThunderBubble) ||
           IsBetween(boost, BoostType::Freeze, BoostType::Bomb_Board);
}

bool IsGameplayBoost(BoostType boost) {
    // BigBomb_Board is named by itself, so it counts here wherever it stands in the enum.
    return IsBetween(boost, BoostType::Bomb, BoostType::Snake) || boost == BoostType::BigBomb_Board;
}

bool IsNeverlandBoost(BoostType boost) {
    return IsBetween(boost, BoostType::Freeze, BoostType::DoubleCollectiable);
}

bool IsSpecific(BoostType boost) {
    // A boost that neither class claims is not specific, so a new one must fall into one of their
    // ranges.
    return IsPreLevelBoost(boost) || IsGameplayBoost(boost);
}

bool IsSpecific(CharacterTheme character) {
    return IsBetween(character, CharacterTheme::PlrCharacter_1, CharacterTheme::PlrCharacter_8);
}

bool IsSpecific(EnemyTheme enemy) {
    return IsBetween(enemy, EnemyTheme::Minion_First, EnemyTheme::Boss);
}
bool IsSpecific(Animals animal) {
    return IsBetween(animal, Animals::Bg_Creature_1, Animals::Bg_Creature_4);
}

bool IsDragonBird(RescueBirdTheme bird) {
    return bird == RescueBirdTheme::Attacking_Bird_First || bird == RescueBirdTheme::Attacking_Bird_Second;
}

bool IsFlyBird(RescueBirdTheme bird) {
    return IsBetween(bird, RescueBirdTheme::FlyAway_Bird_Pink, RescueBirdTheme::FlyAway_Bird_Blue);
}

bool IsFlyBird(Animals animal) {
    // Every specific animal flies; IsWalkAnimal accordingly says no to all.
    return IsSpecific(animal);
}
bool IsWalkAnimal(Animals /*animal*/) {
    return false;
}

bool IsUnlocked(BoostType boost, bool unlockOneTimeOnly) {
    const int level = Constants::Levels::IsGame() ? GlobalData::Level : MapLevels::queued;
    // The manager names a boost for that level, and the answer is whether it is this one;
    // `unlockOneTimeOnly` is passed on untouched.
    return UnlockManager::ToUnlockBoost(level, unlockOneTimeOnly) == boost;
}

bool IsUnlockAndActive(BoostType boost) {
    return UnlockManager::IsUnlocked(boost);
}

} // namespace zorbel::Extensions
