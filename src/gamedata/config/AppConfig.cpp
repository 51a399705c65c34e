/*
 * Works out the balance numbers that depend on a level, a random draw, a remote value, stored
 * progress or the installation date. Level-dependent answers come from short step tables read by
 * `ByLevel`, some for a level passed in and others for the highest level unlocked. The veteran
 * crown methods share the static `years`: `GetCrownType` sets it, and `GetRewardDate`,
 * `CheckRewardTaken` and `SaveData` read it for gold, so `GetCrownType` has to run before them.
 * Which crowns were collected is kept in Prefs.
 */
#include "gamedata/config/AppConfig.h"

#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/config/VeteranGiftRecord.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace zorbel {
namespace {

constexpr int BRONZE_CROWN_DAYS = 100;
constexpr int SILVER_CROWN_DAYS = 200;
// Leap days are not counted, so the gold date moves one day earlier in the calendar for each 29
// February that passes.
constexpr int DAYS_PER_YEAR = 365;
constexpr int CROWN_HOUR = 9;

template <class T>
struct FromLevel {
    int level;
    T value;
};

/// The value of the last step that the level has reached, or else of the first.
template <class T>
T ByLevel(int level, std::initializer_list<FromLevel<T>> steps) {
    // The steps must not be empty, as the first is read unconditionally, and must ascend, as the
    // last match wins. With {1, 40}, {250, 35}, {1000, 30}, level 300 passes two steps and gives
    // 35, while level 0 passes none and gives 40.
    T value = steps.begin()->value;
    for (const auto& step : steps)
        if (level >= step.level)
            value = step.value;
    return value;
}

std::vector<GiftReward> MakeGifts(ReasonLabel reason, std::initializer_list<std::pair<GiftType, int>> contents) {
    std::vector<GiftReward> gifts;
    for (const auto& [type, quantity] : contents)
        gifts.emplace_back(type, quantity, reason);
    return gifts;
}

// Read from the remote configuration on every call. An accepted remote price lies within 1 and
// 100,000, so the cast to int loses nothing.
int EndlessBoostPrice() {
    return static_cast<int>(QelFireConfig::NEVERLAND_BOOSTER_PRICE());
}

DateTime InstallationDate() {
    return LocalAnalytics::Instance()->LocalData().InstallationDate;
}

// An amount that a row leaves out keeps the default of `Currency`. The first row with a matching
// id wins.
constexpr std::pair<std::string_view, Currency> PRODUCT_CONTENTS[] = {
    {"GemSmall", {.Gold = 50}},
    {"GemMedium", {.Gold = 250}},
    {"GemLarge", {.Gold = 520}},
    {"GemExtraLarge", {.Gold = 1060}},
    {"GemExtraExtraLarge", {.Gold = 2800}},
    {"WelcomePack", {.Bomb = 3, .Colorful = 3, .Fireball = 2, .Snake = 2, .Hearts = 1}},
    {"WelcomePack1", {.Bomb = 3, .Colorful = 3, .Fireball = 2, .Snake = 2, .Hearts = 1}},
    {"StarterPack", {.Bomb = 5, .Colorful = 5, .Hearts = 1, .InfiniteLifeHours = 5}},
    {"PremiumPack", {.Bomb = 25, .Colorful = 25, .Hearts = 5, .InfiniteLifeHours = 25}},
    {"ChristmasPack", {.Bomb = 10, .Colorful = 10, .Hearts = 3, .InfiniteLifeHours = 25}},
    {"IndependencePack", {.Bomb = 11, .Colorful = 11, .Hearts = 3, .InfiniteLifeHours = 25}},
    {"MiniPack", {.Bomb = 2, .Colorful = 2, .Fireball = 2, .Snake = 2}},
    {"SuperPack", {.Gold = 250, .Bomb = 1, .Colorful = 1, .Fireball = 1, .Snake = 1}},
    {"MegaPack", {.Gold = 300, .Bomb = 2, .Colorful = 2, .Fireball = 2, .Snake = 2}},
    {"UltraPack", {.Gold = 1000, .Bomb = 3, .Colorful = 3, .Fireball = 3, .Snake = 3}},
    // The store awards these by rules of their own.
    {"LevelUp1", {}},
    {"LevelUp2", {}},
    {"LevelUp5", {}},
    {"LevelUp10", {}},
    {"PiggyBank", {}},
    {"PiggyBankDeal", {}},
    {"ZidivuvIrir", {}},
    {"PremiumCharacterZir", {}},
};

} // namespace

const std::array<ContinueBoosterPack, 4> AppConfig::ContinueBoosterPacks{
    ContinueBoosterPack{{{BoostType::ThunderBubble, 1}}},
    ContinueBoosterPack{{{BoostType::ThunderBubble, 1}, {BoostType::Bomb, 1}}},
    ContinueBoosterPack{{{BoostType::ThunderBubble, 2}, {BoostType::Bomb, 1}}},
    ContinueBoosterPack{{{BoostType::ThunderBubble, 2}, {BoostType::Bomb, 2}}},
};

int AppConfig::GetArrowLength(int level) {
    constexpr int ENDLESS_LENGTH = 25;
    return GlobalData::IsNeverlandLevel() ? ENDLESS_LENGTH : ByLevel<int>(level, {{1, 40}, {250, 35}, {1000, 30}});
}

int AppConfig::GetArrowExtenderLength(int level) {
    constexpr int ENDLESS_LENGTH = 15;
    return GlobalData::IsNeverlandLevel() ? ENDLESS_LENGTH : ByLevel<int>(level, {{1, 25}, {250, 20}, {1000, 15}});
}

bool AppConfig::IsLowEndDevice() {
    return QelLibSetting::IsAmazon();
}

float AppConfig::GetBirdSpeed(int level) {
    return ByLevel<float>(level, {{1, 1}, {50, 1.25f}, {250, 1.75f}, {500, 2}});
}

// Later hits draw from a table whose repeats act as weights: of its eight entries four are 1,
// three are 2 and one is 3.
int AppConfig::GetBirdKillGold(bool firstHit) {
    return firstHit ? BIRD_KILL_GOLD_FIRST_TIME : QelRandom::pickRandom(BIRD_KILL_GOLD);
}

int AppConfig::BoostCost::FREEZE() {
    return EndlessBoostPrice();
}
int AppConfig::BoostCost::SUPER_BOMB() {
    return EndlessBoostPrice();
}
int AppConfig::BoostCost::PARACHUTE() {
    return EndlessBoostPrice();
}
// Multiplying before dividing matters in whole numbers: a price of 25 gives 75 / 2 = 37, whereas 3
// / 2 taken first would be 1 and add nothing.
int AppConfig::BoostCost::SHEILD() {
    return EndlessBoostPrice() * 3 / 2;
}
int AppConfig::BoostCost::DOUBLE_KEY() {
    return EndlessBoostPrice() * 2;
}

Currency AppConfig::GetOrigRewardNumber(std::string_view productId) {
    for (const auto& [id, contents] : PRODUCT_CONTENTS)
        if (id == productId)
            return contents;
    // Only an id with no row at all is logged. The rows with empty contents return quietly, and
    // their amounts have to come from elsewhere.
    QelLog::Error("Unknown product id: {}", productId);
    return Currency::Empty();
}

int AppConfig::GetFreeCoinsForWelcomePackBuyers() {
    return ByLevel<int>(UnlockManager::MaxLevelUnlocked(), {{1, 0}, {25, 100}, {500, 250}});
}

// Both this table and the one for the coins leave zero at level 25; move the two thresholds
// together, or coins and days will disagree.
int AppConfig::GetDaysForFreeCoinsForWelcomePackBuyers() {
    return ByLevel<int>(UnlockManager::MaxLevelUnlocked(), {{1, 0}, {25, 10}, {100, 30}});
}

std::vector<GiftReward> AppConfig::LevelRushGifts() {
    using enum GiftType;
    return MakeGifts(ReasonLabel::LevelRushGift, {{BOMB, 1}, {INFINITE_LIFE, 120}, {COLORFUL, 1}});
}

float AppConfig::GetLevelMulti() {
    return ByLevel<float>(UnlockManager::MaxLevelUnlocked(),
                          {{1, 0.6f}, {51, 1}, {251, 1.2f}, {501, 1.4f}, {751, 1.6f}, {1001, 1.8f}});
}

float AppConfig::GetLocalGiftTime(int sessionGiftNum) {
    // Gifts beyond the table repeat its last time. The eighth gift (7) uses index 4, so 1100
    // seconds, which becomes 1320 at level 300 with its multiplier of 1.2.
    const int index = Clamp(sessionGiftNum, 0, static_cast<int>(LocalGiftTime.size()) - 1);
    return static_cast<float>(LocalGiftTime[index]) * GetLevelMulti();
}

int AppConfig::NEVERLAND_KEY_TO_OPEN_SILVER() {
    return QelFireConfig::INFINITE_NEVERLAND_TICKET() ? 30 : 20;
}
int AppConfig::NEVERLAND_KEY_TO_OPEN_GOLD() {
    return QelFireConfig::INFINITE_NEVERLAND_TICKET() ? 6 : 4;
}
int AppConfig::SilverGiftCoin() {
    return QelRandom::pickRandom(GoldGiftSilver);
}

// Besides its answer this sets `years` on every call, but `days` only for bronze and silver; after
// the other two answers `days` still holds its former value.
CrownType AppConfig::GetCrownType() {
    const int age = (UnbiasedTime::UtcNow() - InstallationDate()).Days();
    QelLog::Warn("Real Difference : {}", age);
    // An installation date in the future gives a negative age, which counts as zero years here and
    // as no crown below.
    years = std::max(age, 0) / DAYS_PER_YEAR;
    // Gold goes first because every age of a year or more would also pass for silver. Age 800
    // gives `years` 2 and gold, age 250 silver, age 150 bronze.
    if (years > 0)
        return CrownType::GOLD;
    if (age < BRONZE_CROWN_DAYS)
        return CrownType::NONE;
    days = age < SILVER_CROWN_DAYS ? BRONZE_CROWN_DAYS : SILVER_CROWN_DAYS;
    return age < SILVER_CROWN_DAYS ? CrownType::BRONZE : CrownType::SILVER;
}

// Any crown other than bronze and silver gets the end of the year now running: with `years` at 1
// that is day 730.
DateTime AppConfig::GetRewardDate(CrownType crown) {
    int age = (years + 1) * DAYS_PER_YEAR;
    if (crown == CrownType::BRONZE)
        age = BRONZE_CROWN_DAYS;
    else if (crown == CrownType::SILVER)
        age = SILVER_CROWN_DAYS;
    // The conversion to local time comes before the cut to midnight, so that the nine hours are
    // added to the player's own day and not to the UTC one.
    return InstallationDate().AddDays(age).ToLocalTime().Date().AddHours(CROWN_HOUR);
}

// For gold the test of `years` matters: in the first year a stored 0 would otherwise satisfy 0 >=
// 0 and count as collected.
bool AppConfig::CheckRewardTaken(CrownType crown) {
    QelLog::Warn("Years : {}", years);
    switch (crown) {
    case CrownType::BRONZE: return Prefs::GetBool(PP_KEY_BRONZE_COLLECTED);
    case CrownType::SILVER: return Prefs::GetBool(PP_KEY_SILVER_COLLECTED);
    // A clock that ran ahead and came back must not pay a year's gold again: a later year collected counts too.
    case CrownType::GOLD: return years > 0 && Prefs::GetInt(PP_KEY_GOLD_COLLECTED) >= years;
    default: return false;
    }
}

// The cases run from the highest crown down and fall through, so their order decides which lower
// crowns are marked too.
void AppConfig::SaveData(CrownType crown) {
    switch (crown) {
    case CrownType::GOLD:
        QelLog::Warn("Gold years : {}", years);
        Prefs::SetInt(PP_KEY_GOLD_COLLECTED, years);
        [[fallthrough]];
    case CrownType::SILVER: Prefs::SetBool(PP_KEY_SILVER_COLLECTED, true); [[fallthrough]];
    case CrownType::BRONZE: Prefs::SetBool(PP_KEY_BRONZE_COLLECTED, true); break;
    case CrownType::NONE: break;
    }
}

// Builds and returns the lists without storing anything. Their order is that of `CrownType`, and
// must stay so for a caller that indexes by crown.
std::vector<AppConfig::AnniversaryGifts> AppConfig::SetAnniversaryGifts() {
    using enum GiftType;
    constexpr auto REASON = ReasonLabel::AnniversaryGift;
    return {
        {MakeGifts(REASON, {{GEMS, 8}, {INFINITE_LIFE, 60}, {BOMB, 1}})},
        {MakeGifts(REASON, {{GEMS, 20}, {INFINITE_LIFE, 120}, {BOMB, 2}, {SNAKE, 2}, {FIREBALL, 2}, {COLORFUL, 2}})},
        {MakeGifts(REASON, {{GEMS, 40}, {INFINITE_LIFE, 1440}, {BOMB, 2}, {SNAKE, 2}, {FIREBALL, 2}, {COLORFUL, 2}})},
    };
}

// Overwrites all three marks, so a record with a crown not taken also clears a mark made here. The
// gold key holds a number of years, not a flag.
void AppConfig::UpdateVeteranRecordData(const VeteranGiftRecord& record) {
    Prefs::SetInt(PP_KEY_GOLD_COLLECTED, record.isGoldRewardTaken);
    Prefs::SetBool(PP_KEY_BRONZE_COLLECTED, record.isBronzeRewardTaken);
    Prefs::SetBool(PP_KEY_SILVER_COLLECTED, record.isSilverRewardTaken);
}

} // namespace zorbel
