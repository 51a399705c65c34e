/*
 * Draws random gifts and roulette sections, and leaves the giving to the caller. The two
 * GetRandomGift overloads fill a hat with one entry per ticket through Draw, while the chest and
 * event rewards compare a random value with fixed chances. The roulette works from a weight table
 * kept in the manager: UpdateVideoRewardWeightage chooses it, and GetVideoRouletteReward draws
 * from it. That order is required, as the table starts empty and an empty one yields the default
 * section.
 */
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "rewards/GiftManager.h"
#include "rewards/QelGiftExtensions.h"

#include <algorithm>

namespace zorbel {
namespace {

using enum GiftType;
using QelGiftExtensions::GrantedBoost;

// Inclusive: a counter of 3 still gets the generous table, and 4 gets the regular one.
constexpr int GENEROUS_ROULETTE_SPINS = 3;

/// The boosts that a random gift may be, each with the stock below which it is drawn twice as often.
constexpr std::pair<GiftType, int> RANDOM_BOOSTS[] = {{ARROW, 6}, {BOMB, 6}, {COLORFUL, 6}, {FIREBALL, 4}, {SNAKE, 4}};

/// How many tickets each kind has in the hat.
struct Tickets {
    /// For each unlocked boost; without it, by the player's stock.
    std::optional<int> boost;
    // Used when life is allowed and the player's lives are not full.
    int life;
    // Must be above 0, since coins are what fills an otherwise empty hat.
    int coins;
    int infiniteLife;
};

// A kind's chance is its share of the tickets. With all five boosts unlocked, 5 arrows in stock
// and plenty of the others, the stock-based draw puts in 2 arrows and 4 other boosts, then 3 lives
// if lives are not full and 5 coins. That makes 14 tickets, so an arrow has 2 chances in 14 and
// coins 5.
GiftReward Draw(const Tickets& tickets, bool jackpot, bool coins, bool life, bool infiniteLife) {
    std::vector<GiftType> hat;
    for (const auto& [type, lowStock] : RANDOM_BOOSTS) {
        if (!UnlockManager::IsUnlocked(GrantedBoost(type)))
            continue;
        // Strictly below the limit: 5 arrows count as low, 6 do not.
        const bool isLow = BoostManager::Instance()->GetBoostCount(GrantedBoost(type)) < lowStock;
        QelExtensions::AddN(hat, type, tickets.boost.value_or(isLow ? 2 : 1));
    }
    if (life && !ItemManager::Instance()->IsLifeFull())
        QelExtensions::AddN(hat, LIFE, tickets.life);
    // The check for an empty hat comes after boosts and life and before the jackpot. A player with
    // no boost unlocked and full lives therefore gets coin tickets even when the caller excluded
    // coins, and pickRandom has something to pick.
    if (coins || hat.empty())
        QelExtensions::AddN(hat, GEMS, tickets.coins);
    if (jackpot)
        hat.push_back(JACKPOT);
    if (infiniteLife)
        QelExtensions::AddN(hat, INFINITE_LIFE, tickets.infiniteLife);
    return GiftReward(QelRandom::pickRandom(hat));
}

/// The rare boosts, and the aim boost, come only on the level that introduces them.
std::vector<GiftType> LocalBoosts(bool rare) {
    std::vector<GiftType> kinds = rare ? std::vector{FIREBALL, SNAKE, SPLASH} : std::vector{ARROW};
    // Filters the list before the common boosts join it, so BOMB and COLORFUL skip this check. The
    // common list is thus never empty, while the rare one can be.
    std::erase_if(kinds, [](GiftType type) { return !Extensions::IsUnlocked(GrantedBoost(type), true); });
    if (!rare)
        kinds.insert(kinds.end(), {BOMB, COLORFUL});
    return kinds;
}

int AFewCoins() {
    return Random::Range(3, 6);
}

} // namespace

// The weights add up to 54, so GEM_FIFTY comes up about once in 54 spins.
const GiftManager::RouletteWeights GiftManager::RegularVideoRewardWeightage{
    {Roulette::GEM_TEN_LEFT, 4},   {Roulette::GEM_THREE_RIGHT, 13}, {Roulette::GEM_TWENTY_RIGHT, 4},
    {Roulette::GEM_FOUR_RIGHT, 7}, {Roulette::GEM_FIVE_LEFT, 13},   {Roulette::GEM_FIVE_RIGHT, 4},
    {Roulette::GEM_TWO, 8},        {Roulette::GEM_FIFTY, 1},
};

// The weights add up to 100 and read as percentages. Sections missing here, such as GEM_FIFTY,
// cannot be drawn from this table.
const GiftManager::RouletteWeights GiftManager::InitialVideoRewardWeightage{
    {Roulette::GEM_TEN_LEFT, 50},
    {Roulette::GEM_TWENTY_RIGHT, 30},
    {Roulette::GEM_FIVE_LEFT, 10},
    {Roulette::GEM_FIVE_RIGHT, 10},
};

GiftReward GiftManager::GetRandomGift(bool includeJackpot, bool includeCoins, bool includeLife,
                                      bool includeInfiniteLife) {
    return Draw({.boost = std::nullopt, .life = 3, .coins = 5, .infiniteLife = 2}, includeJackpot, includeCoins,
                includeLife, includeInfiniteLife);
}

// The type of the first argument picks the overload: an int lands here, a bool in the stock-based
// one. A weightage of 2 with all five boosts unlocked gives 10 boost tickets, against 5 for life
// and 12 for coins.
GiftReward GiftManager::GetRandomGift(int weightage, bool includeJackpot, bool includeCoins, bool includeLife,
                                      bool includeInfiniteLife) {
    return Draw({.boost = weightage, .life = 5, .coins = 12, .infiniteLife = 1}, includeJackpot, includeCoins,
                includeLife, includeInfiniteLife);
}

GiftReward GiftManager::GetLocalGift(ReasonLabel reasonLabel) {
    constexpr float BOOST_CHANCE = 0.5f;
    constexpr float RARE_CHANCE = 0.2f;
    // About half the draws try for a boost, and a fifth of those try for a rare one, so roughly
    // 10% rare and 40% common. A rare try that finds no boost on its introducing level falls
    // through to coins.
    if (Random::Value() <= BOOST_CHANCE)
        if (const auto kinds = LocalBoosts(Random::Value() <= RARE_CHANCE); !kinds.empty())
            return GiftReward(QelRandom::pickRandom(kinds), 1, reasonLabel);
    return GiftReward(GEMS, QelRandom::pickRandom(AppConfig::GoldGiftLocal), reasonLabel);
}

GiftReward GiftManager::GetGameWinVideoGiftBoxReward() {
    constexpr float COIN_CHANCE = 0.95f;
    // A player without the arrow gets coins whatever the draw.
    if (Random::Value() < COIN_CHANCE || !UnlockManager::IsUnlocked(BoostType::Arrow))
        return GiftReward(GEMS, AFewCoins(), ReasonLabel::WinPopup_GiftBox);
    return GiftReward(ARROW, 1, ReasonLabel::WinPopup_GiftBox);
}

GiftReward GiftManager::GetKeyRushReward(ReasonLabel label) {
    constexpr float COIN_CHANCE = 0.6f;
    constexpr float COIN_OR_ARROW_CHANCE = 0.8f;
    // One draw is tested against rising limits, so the second constant includes the first: 0.5
    // gives coins, 0.7 an arrow and 0.9 a bomb, which makes about 60, 20 and 20 percent.
    const float draw = Random::Value();
    if (draw < COIN_CHANCE)
        return GiftReward(GEMS, label == ReasonLabel::PuzzleQuestReward ? Random::Range(15, 20) : AFewCoins(), label);
    return GiftReward(draw < COIN_OR_ARROW_CHANCE ? ARROW : BOMB, 1, label);
}

GiftReward GiftManager::GetNeverlandReward(int quantity, ReasonLabel reasonLabel) {
    return GiftReward(QelRandom::pickRandom(FREEZE, SUPER_BOMB, PARACHUTE, SHEILD, DOUBLE_KEY), quantity, reasonLabel);
}

// Copies the chosen table into the manager, where it stays until the next call.
void GiftManager::UpdateVideoRewardWeightage(int rouletteCounter) {
    VideoRewardWeightage =
        rouletteCounter > GENEROUS_ROULETTE_SPINS ? RegularVideoRewardWeightage : InitialVideoRewardWeightage;
}

Roulette GiftManager::GetVideoRouletteReward() const {
    return DrawRouletteSection(VideoRewardWeightage);
}

Roulette GiftManager::DrawRouletteSection(const RouletteWeights& weights) {
    // A table whose weights are all 0 holds no ticket, as an empty one does, and both give the default.
    if (std::ranges::any_of(weights, [](const auto& entry) { return entry.second > 0; }))
        return QelRandom::GetRandomWeightage(weights);
    // A spin made before UpdateVideoRewardWeightage has run ends here.
    QelLog::Error("Required item not found giving default");
    return Roulette::GEM_FOUR_RIGHT;
}

} // namespace zorbel
