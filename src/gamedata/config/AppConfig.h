#pragma once

#include "gamedata/config/CrownType.h"
#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/Currency.h"
#include "gamedata/inventory/GiftReward.h"
#include "platform/core/DateTime.h"

#include <array>
#include <string_view>
#include <vector>

namespace zorbel {

struct VeteranGiftRecord;

/// So many boosts of one kind.
struct Pack {
    BoostType id = BoostType::None;
    int count = 0;
};

/// The boost bubbles that a paid continue loads into the cannon.
struct ContinueBoosterPack {
    std::vector<Pack> boostersPack;
};

struct ContinueBubblePack {
    int normalBubbleCount = 0;
    std::vector<Pack> specialBubblePacks;
};

/// The game's balance sheet: prices, amounts and limits that are fixed at build time. Gold and gems both mean coins,
/// and Neverland is the endless mode. A table of amounts is drawn from at random; a table of prices is indexed by the
/// number of purchases so far.
class AppConfig {
public:
    // Lives

    static constexpr int INITIAL_LIFE_CAP = 4;
    static constexpr float LIFE_TIMER_SEC = 960;
    static constexpr int FULL_LIFE_COST = 40;

    // Levels

    static constexpr int PlusBallsCount = 5;
    /// A level is tense with this many shots left.
    static constexpr int TENSION_BALLS = 6;
    static constexpr std::array FastLevels{1, 2, 3};
    static constexpr int SkipLevelFrom = 16;
    static constexpr int SkipLevelCount = 4;
    static constexpr bool HIDE_HEADER = true;

    // How far the start balls may be adjusted, as fractions of the level's own.
    static constexpr float MAX_ADD_PERCENT = 0.75f;
    static constexpr float MAX_SUB_PERCENT = -0.35f;
    static constexpr float MAX_ADD_PERCENT_RIGGED = 0.35f;
    static constexpr float MAX_SUB_PERCENT_RIGGED = -0.2f;
    static constexpr float MAX_ADD_PERCENT_SKILL = 0.5f;
    static constexpr float MAX_SUB_PERCENT_SKILL = -0.35f;

    static int GetArrowLength(int level);
    static int GetArrowExtenderLength(int level);
    static bool IsLowEndDevice();

    // The flying bird

    static constexpr float BIRD_SHOW_PERCENTAGE = 25;
    static constexpr int BIRD_KILL_GOLD_FIRST_TIME = 3;
    static constexpr std::array BIRD_KILL_GOLD{1, 1, 1, 1, 2, 2, 2, 3};

    static float GetBirdSpeed(int level);
    static int GetBirdKillGold(bool firstHit);

    // Continues

    static constexpr int CONTINUE_BALLS = 9;
    static constexpr std::array CONTINUE_REWARDED_VIDEO_BALLS{2, 3, 3, 4};
    static constexpr std::array ContinueCost{30, 35, 40};
    static constexpr int MAX_CONTINUE_COST = 75;
    static constexpr int MAX_CONTINUE = 1;
    static constexpr int MAX_VIDEO_CONTINUE_NORMAL = 3;
    static constexpr int MAX_VIDEO_CONTINUE_NEVERLAND = 1;
    static constexpr bool CONTINUE_BOOSTER_PACK = false;
    static const std::array<ContinueBoosterPack, 4> ContinueBoosterPacks;

    // Prices

    /// Coin prices of boosts, before the remote multiplier.
    struct BoostCost {
        static constexpr int ARROW = 35;
        static constexpr int THREE_BUBBLE = 35;
        static constexpr int DOUBLE_SCORE = 35;
        static constexpr int PLUS_BALLS = 35;
        static constexpr int THUNDER_BUBBLE = 35;
        static constexpr int SPLASH = 35;
        static constexpr int BOMB = 35;
        static constexpr int MAGIC = 35;
        static constexpr int PEEK = 25;
        static constexpr int FIREBALL = 40;
        static constexpr int SNAKE = 40;
        static constexpr int THREE_BOMBER = 40;

        static int FREEZE();
        static int SUPER_BOMB();
        static int PARACHUTE();
        static int SHEILD();
        static int DOUBLE_KEY();
    };

    static constexpr std::array SPIN_WHEEL_COST{20, 30, 40, 50, 60, 70, 80};
    static constexpr std::array OldBoostPetCost{25, 35, 45};
    static constexpr std::array NewBoostPetCost{30, 40, 50};
    static constexpr int BASE_GOLD_VALUE = 50;

    /// Multiplies the coin prices of continues, spins, boosts, lives and tickets.
    static inline float _configAdjustFactor = 1;
    static float ConfigAdjustFactor() { return _configAdjustFactor; }
    static void AdjustConfigFactor() { _configAdjustFactor = 1; }

    // The store and adverts

    static constexpr int GoldPiggyBankTutorial = 35;
    static constexpr int GoldPiggyBankMaxCoins = 250;
    // Players who have spent more dollars than these are offered no advert for a continue, a booster or a gift.
    static constexpr int CONTINUE_REW_VIDEO_MAX_PURCHASE_AMOUNT = 250;
    static constexpr int BOOSTER_REW_VIDEO_MAX_PURCHASE_AMOUNT = 250;
    static constexpr int REW_VIDEO_MAX_PURCHASE_AMOUNT = 500;
    static constexpr const char* AD_PLATFORM = "QelMediation";

    /// The contents of a product before any sale.
    static Currency GetOrigRewardNumber(std::string_view productId);
    static int GetFreeCoinsForWelcomePackBuyers();
    static int GetDaysForFreeCoinsForWelcomePackBuyers();

    // Gifts. Infinite lives are in minutes, and a "free user" has never paid.

    /// What the very first gift of a kind draws from.
    struct FirstGoldGift {
        static constexpr std::array GoldGiftLocal{10, 15, 20};
        static constexpr std::array GoldGiftSpinWheel{25, 30, 35};
        static constexpr std::array GoldGiftQuest{35, 40, 50};
    };

    /// The gifts that are handed over together for one occasion.
    struct GiftList {
        std::vector<GiftReward> Gifts;
        void AddGift(const GiftReward& gift) { Gifts.push_back(gift); }
    };
    using AnniversaryGifts = GiftList;
    using LoveTaleGifts = GiftList;

    static constexpr std::array LocalGiftTime{450, 600, 750, 900, 1100};
    static constexpr std::array GoldGiftLocal{5, 5, 6, 8};
    static constexpr std::array GoldGiftLocal_FreeUser{4, 4, 6, 6};
    static constexpr std::array InfiniteLifeGiftLocal{30, 45, 45, 90};
    static constexpr std::array GoldGiftSpinWheel{8, 10, 12};
    static constexpr std::array GoldGiftSpinWheel_FreeUser{7, 9, 10};
    static constexpr std::array GoldGiftRate{20, 25, 25, 40};
    static constexpr std::array GoldGiftQuest{15, 20, 20, 30};
    static constexpr std::array GoldGiftRewardedVideo{3, 3, 3, 4, 5, 10};
    static constexpr std::array GoldGiftFbLogin{10, 10, 15};
    static constexpr std::array GoldGiftFbInvite{3, 3, 3, 4};
    static constexpr std::array GoldGiftFbTwitterPost{3, 3, 4, 6};
    static constexpr std::array GoldWillChurn{25, 30, 50};
    static constexpr std::array InifiniteLifeWillChurn{60, 90, 90, 120};

    /// The game was opened from the gift notification, and the map has yet to offer that gift.
    static inline bool ImmediateNotifOpen = false;

    /// New grants on every call.
    static std::vector<GiftReward> LevelRushGifts();
    /// Stretches the time between gifts as the player advances.
    static float GetLevelMulti();
    /// Seconds of play until the session's next gift.
    static float GetLocalGiftTime(int sessionGiftNum);

    // The endless mode

    static constexpr int NEVERLAND_CONFIG_DATA_FROM = 1'000'002;
    static constexpr int NEVERLAND_CONFIG_DATA_TO = 1'000'016;
    static constexpr int NEVERLAND_BOOSTER_DEFAULT_PRICE = 25;
    static constexpr int NEVERLAND_LIFE_TIMER_SEC = 21'600;
    static constexpr int NEVERLAND_FREEZE_TIME_SEC = 10;
    // A continue costs the base price for each minute played, within these limits.
    static constexpr int NEVERLAND_MIN_DURATION_MINUTE = 1;
    static constexpr int NEVERLAND_MAX_DURATION_MINUTE = 3;
    static constexpr int BASE_NEVERLAND_CONTINUE_COST = 10;
    static constexpr int MAX_NEVERLAND_CONTINUE_COST = 100;
    static constexpr int NEVERLAND_SILVER_KEY_PROBABILITY = 75;
    static constexpr int NEVERLAND_GOLD_KEY_PROBABILITY = 25;
    static constexpr int NEVERLAND_SILVER_SPAWN_DURATION_MIN = 20;
    static constexpr int NEVERLAND_SILVER_SPAWN_DURATION_MAX = 50;
    static constexpr int NEVERLAND_GOLD_SPAWN_DURATION_MIN = 150;
    static constexpr int NEVERLAND_GOLD_SPAWN_DURATION_MAX = 180;
    static constexpr std::array NeverlandLifeCost{10, 15, 25, 38, 50};
    static constexpr std::array ContinueCostNeverLand{10, 15, 25, 38, 50};
    static constexpr std::array GoldGiftSilver{5, 7, 8, 8, 10};
    static constexpr std::array GiftSilverKeys{4, 5, 6, 7};

    static int NEVERLAND_KEY_TO_OPEN_SILVER();
    static int NEVERLAND_KEY_TO_OPEN_GOLD();
    static int SilverGiftCoin();

    // Veteran crowns. Bronze and silver are collected once, gold once for each year.

    static constexpr const char* PP_KEY_BRONZE_COLLECTED = "VeteranUIHandler.PP_KEY_BRONZE_COLLECTED";
    static constexpr const char* PP_KEY_SILVER_COLLECTED = "VeteranUIHandler.PP_KEY_SILVER_COLLECTED";
    static constexpr const char* PP_KEY_GOLD_COLLECTED = "VeteranUIHandler.PP_KEY_GOLD_COLLECTED";

    // What the last `GetCrownType` found: whole years since the installation, and the days that earned the crown.
    static inline int years = 0;
    static inline int days = 0;

    static CrownType GetCrownType();
    /// The local morning on which the crown becomes due.
    static DateTime GetRewardDate(CrownType crown);
    static bool CheckRewardTaken(CrownType crown);
    /// Marks the crown, and those below it, as collected.
    static void SaveData(CrownType crown);
    /// The gifts of the bronze, silver and gold crown, as new grants.
    static std::vector<AnniversaryGifts> SetAnniversaryGifts();
    static void UpdateVeteranRecordData(const VeteranGiftRecord& record);

    // Tester switches

    static inline bool TEST = false;
    static inline bool TEST_RESOURCES = false;
    static inline bool TEST_LEVELUP = false;
    static inline bool TEST_XMAS = false;
    static inline bool TEST_VALENTINE = false;
    static inline bool TEST_REGULAR = false;
    static inline bool TEST_EASTER = false;
    static inline bool TEST_HALLOWEEN = false;
    static inline bool TEST_DAY_DIFFERENCE = false;
};

} // namespace zorbel
