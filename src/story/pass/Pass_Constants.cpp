/*
 * Holds the gifts of tiers 1 to 39 for the free and the paid track, and picks the text of each
 * month's season name. Both tracks are written as rows in tier order, turned into maps by Build
 * and kept in one static object that the first lookup creates. The reward functions all go through
 * Get, so they share that one object and its single reading of the thunder boost's unlock.
 */
#include "story/pass/Pass_Constants.h"

#include "gamedata/inventory/BoostType.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "story/pass/PassRules.h"

#include <array>

namespace zorbel::Pass_Constants {

namespace {

using enum GiftType;
using Table = std::map<int, std::vector<GiftReward>>;

// The flag is stored beside the tables it shaped, so IsThunderBoostValid agrees with the rewards
// handed out.
struct Tables {
    bool thunderValid = false;
    Table free, paid;
};

/// One row of the table: the kind and quantity of up to two gifts.
struct Pair {
    GiftType type;
    int quantity;
    // UNKNOWN marks a row with a single gift, and Build then adds no second one.
    GiftType second = UNKNOWN;
    int secondQuantity = 0;
};

// A row's position is its tier: rows[0] becomes tier 1 and rows[38] tier 39. Inserting or moving a
// row therefore shifts the rewards of the tiers after it. Tier 0 gets no key.
Table Build(const std::array<Pair, 39>& rows, ReasonLabel reason) {
    Table table;
    for (int tier = 1; tier <= 39; ++tier) {
        const Pair& row = rows[tier - 1];
        auto& gifts = table[tier];
        gifts.emplace_back(row.type, row.quantity, reason);
        if (row.second != UNKNOWN)
            gifts.emplace_back(row.second, row.secondQuantity, reason);
    }
    return table;
}

Tables Make() {
    Tables tables;
    // Read once, so that the rewards of a run stay as they were first shown.
    tables.thunderValid = UnlockManager::IsUnlocked(BoostType::ThunderBubble);
    // While the boost is locked, free tier 16 gives INFINITE_ARROW and paid tiers 13 and 25 give
    // INFINITE_SPLASH, with the quantities unchanged.
    const GiftType freeThunder = tables.thunderValid ? INFINITE_THUNDER_BOOST : INFINITE_ARROW;
    const GiftType paidThunder = tables.thunderValid ? INFINITE_THUNDER_BOOST : INFINITE_SPLASH;
    // The quantity of an INFINITE kind is shown as minutes by the tier row, while other kinds show
    // it as a count. Keep exactly 39 rows: an extra one does not compile, but a missing one does,
    // and leaves zero values at the end.
    const std::array<Pair, 39> free{{
        {COLORFUL, 1},
        {FIREBALL, 1},
        {SNAKE, 1},
        {INFINITE_LIFE, 30},
        {ARROW, 1},
        {INFINITE_SPLASH, 30},
        {GEMS, 5},
        {SPLASH, 1},
        {INFINITE_LIFE, 30},
        {THUNDER_BUBBLE, 1},
        {LIFE, 2},
        {GEMS, 5},
        {INFINITE_ARROW, 30},
        {INFINITE_LIFE, 30},
        {BOMB, 1},
        {freeThunder, 30},
        {GEMS, 15},
        {SNAKE, 1},
        {INFINITE_LIFE, 30},
        {FIREBALL, 1},
        {LIFE, 2},
        {GEMS, 15},
        {SNAKE, 1},
        {INFINITE_LIFE, 30},
        {ARROW, 2},
        {INFINITE_SPLASH, 30},
        {GEMS, 15},
        {THUNDER_BUBBLE, 2},
        {INFINITE_LIFE, 30},
        {INFINITE_LIFE, 60},
        {BOMB, 2},
        {ARROW, 2},
        {INFINITE_ARROW, 60},
        {GEMS, 15},
        {COLORFUL, 2},
        {INFINITE_SPLASH, 60},
        {THUNDER_BUBBLE, 2},
        {FIREBALL, 2, SNAKE, 1},
        {GEMS, 50, SPLASH, 2},
    }};
    // Two gifts come together at tiers 18 and 39 here, and at 38 and 39 on the free track. The
    // tier row has room for two at most.
    const std::array<Pair, 39> paid{{
        {INFINITE_LIFE, 60},
        {BOMB, 2},
        {ARROW, 2},
        {GEMS, 10},
        {INFINITE_SPLASH, 60},
        {COLORFUL, 2},
        {SPLASH, 2},
        {INFINITE_ARROW, 60},
        {BOMB, 2},
        {LIFE, 3},
        {FIREBALL, 2},
        {GEMS, 10},
        {paidThunder, 20},
        {THUNDER_BUBBLE, 2},
        {SNAKE, 2},
        {GEMS, 10},
        {INFINITE_LIFE, 60},
        {BOMB, 2, ARROW, 1},
        {SPLASH, 2},
        {COLORFUL, 2},
        {INFINITE_ARROW, 60},
        {GEMS, 20},
        {LIFE, 3},
        {FIREBALL, 2},
        {paidThunder, 60},
        {GEMS, 20},
        {THUNDER_BUBBLE, 2},
        {SNAKE, 2},
        {GEMS, 40},
        {INFINITE_LIFE, 120},
        {BOMB, 3},
        {COLORFUL, 3},
        {INFINITE_ARROW, 120},
        {GEMS, 30},
        {FIREBALL, 3},
        {INFINITE_SPLASH, 120},
        {LIFE, 3},
        {SNAKE, 3},
        {GEMS, 100, THUNDER_BUBBLE, 3},
    }};
    tables.free = Build(free, ReasonLabel::ZidivuvIrirReward);
    tables.paid = Build(paid, ReasonLabel::ZidivuvIrirPaidReward);
    return tables;
}

const Tables& Get() {
    // Built on the first call and kept until the program ends, so references to the tables stay
    // valid, and a boost unlocked later in the run does not change them.
    static const Tables tables = Make();
    return tables;
}

} // namespace

const std::map<int, std::vector<GiftReward>>& FreeRewards() {
    return Get().free;
}

const std::map<int, std::vector<GiftReward>>& PaidRewards() {
    return Get().paid;
}

bool IsThunderBoostValid() {
    return Get().thunderValid;
}

std::vector<GiftReward> GetGifts(int tier, bool paid) {
    const auto& table = paid ? PaidRewards() : FreeRewards();
    const auto found = table.find(tier);
    // Returns a copy, so a caller may alter its list without touching the shared table.
    return found == table.end() ? std::vector<GiftReward>{} : found->second;
}

std::string GetSeasonName(int month) {
    // The rows must stay in month order, because the month less one is the index.
    static constexpr std::array rows{
        TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_1,  TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_2,
        TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_3,  TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_4,
        TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_5,  TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_6,
        TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_7,  TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_8,
        TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_9,  TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_10,
        TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_11, TextId::ID_ZIDIVUV_IRIR_SEASON_NAME_12,
    };
    // A month outside 1 to 12, such as the 0 of a record that never started a season, gets the
    // first month's name.
    return TextStrings::Get(month >= 1 && month <= 12 ? rows[month - 1] : rows[0]);
}

int GetAnimatedCharacter(int month) {
    return PassRules::AnimatedCharacter(month);
}

} // namespace zorbel::Pass_Constants
