#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/progress/BubbleType.h"
#include "gamedata/progress/UnlockTable.h"
#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/core/DateTime.h"

#include <array>
#include <limits>
#include <map>
#include <vector>

namespace zorbel {

/// A level whose help introduces a special bubble.
struct NewBall {
    int Level = 0;
    BubbleType bubbleType = BubbleType::THUNDERBALL;
};

/// Answers "is this unlocked yet?" for the whole game. Everything unlocks by the highest level the player has reached.
/// It also knows the gates of the world map: gate i stands at the first level of world i + 1.
///
/// The tables never change, so the questions are static; they can be asked through `Instance()` as well.
class UnlockManager : public QelSingleton<UnlockManager> {
public:
    // The levels from which features appear

    static constexpr int NO_ADS_OBJECT_LEVEL = 0;
    static constexpr int CrossPromoteLevelMap = 1;
    static constexpr int SaleButtonUnlockLevel = 5;
    static constexpr int REBOUND_TUTORIAL_LEVEL = 5;
    static constexpr int ShowAdMapPopup = 8;
    static constexpr int PIGGY_BANK_BUTTON_LEVEL = 10;
    static constexpr int MIN_FB_INVITE_POPUP_LEVEL = 10;
    static constexpr int InAppProductUnlockLevel = 11;
    static constexpr int MIN_COLOR_SHUFFLE_LEVEL = 11;
    static constexpr int REWARD_MULTIPLIER_METER_UNLOCK_LEVEL = 14;
    static constexpr int QuestUnlockLevel = 15;
    static constexpr int CrossPromoteLevelGame = 21;
    static constexpr int MULTIPLAYER_RACE_UNLOCK_LEVEL = 21;
    static constexpr int LANTERN_UNLOCK_LEVEL = 22;
    static constexpr int WELCOME_PACK_LEVEL_SECOND = 22;
    static constexpr int FB_INVITE_LEVEL = 23;
    static constexpr int GOOGLE_EXTERNAL_PERMISSION_LEVEL = 31;
    static constexpr int TourneyUnlockLevel = 40;
    static constexpr int DIRECT_APP_STORE_LEVEL = 41;
    static constexpr int SOCIAL_REWARD_LEVEL = 50;
    static constexpr int BubbleChestMinLevel = 51;
    static constexpr int RAID_UNLOCK_LEVEL = 55;
    static constexpr int ZIDIVUV_IRIR_UNLOCK_LEVEL = 61;
    static constexpr int STAR_DUEL_UNLOCK_LEVEL = 80;
    static constexpr int NEVERLAND_LEVEL = 120;
    static constexpr int MAX_LEVEL_CAP_FREE_LEVELUP = 160;
    static constexpr int CONTINUE_BOOSTER_PACK = 249;
    static constexpr int MIN_FB_CONNECT_POPUP_LEVEL = 399;
    /// The gift and the wheel take their levels straight from `QelFireConfigManager`, so these hold nothing back.
    static inline int LocalGiftUnlockLevel = 0;
    static inline int SpinWheelUnlockLevel = 0;

    static constexpr std::array NATIVE_RATE_LEVELS{20,  60,  100,  200,  300,  400,  500,  600,
                                                   750, 900, 1050, 1200, 1400, 1600, 1800, 2000};
    static constexpr std::array RATE_LEVELS{41, 150, 650, 1150};
    static const std::map<int, int> LEVEL_TIPS;

    static int REWARD_AD_LEVEL();
    static int MIN_LEVEL_FOR_AD();
    static int WELCOME_PACK_LEVEL();

    // The shape of the map

    static constexpr int WORLD_SIZE = 20;
    static constexpr int GATE_SIZE = 20;
    static constexpr int UNIQUE_WORLDS = 25;
    static constexpr float WORLD_SPRITE_SIZE = 15.360039710998535f;
    static constexpr int DRAGON_GAP = 20;
    static constexpr int DRAGON_MINI_BOSS_GAP = 50;
    static constexpr int DRAGON_DOUBLE_BOSS_GAP = 100;
    /// The first level that plays the row of an earlier one.
    static constexpr int REPEAT_LEVEL_DATA = 4001;
    static constexpr int DUMMY_LEVEL = std::numeric_limits<int>::max();
    static constexpr int CHERRY_MONSTER_LEVELS = std::numeric_limits<int>::max();
    static constexpr float AD_INITIAL_DELAY = 1;

    static constexpr const char* PP_KEY_PREMIUM_CHARACTER_ZIR = "UnlockManager.PremiumCharacter_zir";
    static constexpr const char* PP_KEY_IS_LEVELUP_COMPLETE = "UnlockManager.IsLevelUpTutorialComplete";

    static const UnlockTable<CharacterTheme> characterThemeUnlockMap;
    static const UnlockTable<EnemyTheme> dragonThemeUnlockMap;
    static const UnlockTable<BoostType> boostUnlockMap;
    static const UnlockTable<RescueBirdTheme> babyBirdThemeUnlockMap;
    static const UnlockTable<Animals> animalUnlockMap;
    static const std::vector<NewBall> newBalls;
    static const std::vector<int> gateLevels;

    /// The daily login reward is being collected twice.
    bool isDoubleReward = false;
    DateTime LastAdRequestTime;

    /// From 1 to the last level of the map.
    static int MaxLevelUnlocked();

    static bool IsUnlocked(CharacterTheme character);
    static bool IsUnlocked(EnemyTheme enemy);
    static bool IsUnlocked(BoostType boost);
    static bool IsUnlocked(RescueBirdTheme bird);
    static bool IsUnlocked(Animals animal);
    /// Compares with the highest unlocked level when `levelToCheck` is -1.
    static bool IsUnlocked(int levelIndex, int levelToCheck = -1);
    static bool IsRaceUnlocked();
    static bool IsDailyLoginRewardUnlocked();

    // The item that unlocks at exactly this level, or None. With `unlockOneTimeOnly`, only while that level is the
    // highest, so that an unlock is announced once.

    static CharacterTheme ToUnlockCharacterTheme(int level, bool unlockOneTimeOnly);
    static EnemyTheme ToUnlockDragonTheme(int level, bool unlockOneTimeOnly);
    static BoostType ToUnlockBoost(int level, bool unlockOneTimeOnly);
    static RescueBirdTheme ToUnlockBabyBirdTheme(int level, bool unlockOneTimeOnly);
    static Animals ToUnlockAnimal(int level, bool unlockOneTimeOnly);

    // Characters

    /// Whether the character can also be bought.
    static bool IsSpecialCharacter(CharacterTheme character);
    static bool IsSpecialUnlocked(CharacterTheme character);
    static bool IsPremiumCharacterZirUnlocked();
    static void SetIsPremiumCharacterZirUnlocked(bool bought);
    static CharacterTheme GetRandomUnlockedCharacter();

    /// Whether the level-up tutorial has been completed.
    static bool GetLevelUpStatus();
    static void SetLevelUpStatus(bool complete);

    // Gates

    /// The index of the world that holds the level.
    static int GetMyRegion(int level);
    static bool IsGateUnlocked(int gate);
    /// Whether the last win has just opened that gate.
    static bool AmUnlocking(int gate);
    /// The gate that shows the closed wall, a few worlds ahead of the player.
    static int GetFirstLockedGateRegion();
    /// The wall's gate if the last win has just opened it, else -1.
    static int GetUnlockingGateRegion();
    /// The last level of the player's world.
    static int GetCamLockLevel();
    static void ValidateEditor(int /*level*/) {}

    void Init() override;
    void RefreshPause() override;
};

} // namespace zorbel
