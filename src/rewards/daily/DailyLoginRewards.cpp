#include "rewards/daily/DailyLoginRewards.h"

#include "gamedata/progress/UnlockManager.h"

#include <array>
#include <utility>

namespace zorbel {
namespace {

using enum GiftType;
using Cell = std::pair<GiftType, int>;
using Table = std::array<Cell, 7>;

// Infinite lives are in minutes.
constexpr Table UPTO_30_1{
    {{BOMB, 1}, {COLORFUL, 1}, {BOMB, 1}, {INFINITE_LIFE, 15}, {GEMS, 25}, {COLORFUL, 1}, {INFINITE_LIFE, 30}}};
constexpr Table UPTO_56_1{{{COLORFUL, 1}, {BOMB, 1}, {COLORFUL, 1}, {ARROW, 1}, {GEMS, 45}, {BOMB, 1}, {ARROW, 2}}};
constexpr Table UPTO_76_1{{{ARROW, 1}, {BOMB, 1}, {SPLASH, 1}, {GEMS, 45}, {COLORFUL, 1}, {ARROW, 1}, {SPLASH, 2}}};
constexpr Table UPTO_249_1{{{SPLASH, 1}, {FIREBALL, 1}, {ARROW, 1}, {GEMS, 60}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 2}}};
constexpr Table UPTO_349_1{
    {{FIREBALL, 1}, {BOMB, 1}, {THUNDER_BUBBLE, 1}, {ARROW, 1}, {GEMS, 65}, {COLORFUL, 1}, {SPLASH, 2}}};
constexpr Table FOR_ALL_1{
    {{BOMB, 1}, {SNAKE, 1}, {ARROW, 1}, {GEMS, 75}, {THUNDER_BUBBLE, 1}, {SPLASH, 1}, {ARROW, 2}}};
constexpr Table UPTO_30_2{
    {{COLORFUL, 1}, {BOMB, 1}, {INFINITE_LIFE, 15}, {GEMS, 20}, {BOMB, 1}, {COLORFUL, 1}, {INFINITE_LIFE, 30}}};
constexpr Table UPTO_56_2{
    {{ARROW, 1}, {BOMB, 1}, {INFINITE_LIFE, 15}, {COLORFUL, 1}, {BOMB, 1}, {COLORFUL, 1}, {GEMS, 50}}};
constexpr Table UPTO_76_2{
    {{BOMB, 1}, {COLORFUL, 1}, {INFINITE_LIFE, 30}, {GEMS, 55}, {SPLASH, 2}, {BOMB, 1}, {COLORFUL, 2}}};
constexpr Table UPTO_249_2{{{BOMB, 1}, {FIREBALL, 1}, {COLORFUL, 1}, {SPLASH, 1}, {ARROW, 2}, {BOMB, 1}, {GEMS, 65}}};
constexpr Table UPTO_349_2{
    {{SPLASH, 1}, {BOMB, 1}, {FIREBALL, 1}, {ARROW, 1}, {INFINITE_LIFE, 35}, {THUNDER_BUBBLE, 2}, {GEMS, 65}}};
constexpr Table FOR_ALL_2{
    {{COLORFUL, 1}, {SNAKE, 1}, {BOMB, 1}, {FIREBALL, 1}, {SPLASH, 2}, {THUNDER_BUBBLE, 1}, {GEMS, 100}}};
constexpr Table UPTO_56_3{{{BOMB, 1}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 1}, {ARROW, 2}, {COLORFUL, 1}, {GEMS, 60}}};
constexpr Table UPTO_76_3{{{BOMB, 1}, {SPLASH, 1}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 1}, {COLORFUL, 1}, {GEMS, 65}}};
constexpr Table UPTO_249_3{
    {{ARROW, 1}, {BOMB, 1}, {COLORFUL, 1}, {SPLASH, 2}, {FIREBALL, 1}, {INFINITE_LIFE, 30}, {GEMS, 75}}};
constexpr Table UPTO_349_3{{{BOMB, 1}, {FIREBALL, 1}, {SPLASH, 2}, {COLORFUL, 1}, {ARROW, 2}, {BOMB, 1}, {GEMS, 100}}};
constexpr Table FOR_ALL_3{{{SNAKE, 1}, {BOMB, 1}, {FIREBALL, 1}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 2}, {GEMS, 100}}};

/// The tables of one variant by the level from which each holds; the first holds from level 1.
struct Tier {
    int fromLevel;
    const Table* table;
};
constexpr std::array<Tier, 6> VARIANT_1{
    {{0, &UPTO_30_1}, {30, &UPTO_56_1}, {56, &UPTO_76_1}, {76, &UPTO_249_1}, {249, &UPTO_349_1}, {349, &FOR_ALL_1}}};
constexpr std::array<Tier, 6> VARIANT_2{
    {{0, &UPTO_30_2}, {30, &UPTO_56_2}, {56, &UPTO_76_2}, {76, &UPTO_249_2}, {249, &UPTO_349_2}, {349, &FOR_ALL_2}}};
// Below level 30 the third variant borrows the second's first table.
constexpr std::array<Tier, 6> VARIANT_3{
    {{0, &UPTO_30_2}, {30, &UPTO_56_3}, {56, &UPTO_76_3}, {76, &UPTO_249_3}, {249, &UPTO_349_3}, {349, &FOR_ALL_3}}};

const Table& Pick(const std::array<Tier, 6>& tiers, int highestLevel) {
    const Table* chosen = tiers.front().table;
    for (const auto& tier : tiers)
        if (highestLevel >= tier.fromLevel)
            chosen = tier.table;
    return *chosen;
}

} // namespace

DailyLoginRewards::Week DailyLoginRewards::GetDailyLoginGifts(int category) {
    return GetDailyLoginGifts(category, UnlockManager::MaxLevelUnlocked());
}

DailyLoginRewards::Week DailyLoginRewards::GetDailyLoginGifts(int category, int highestLevel) {
    // There is no third week for the first levels.
    if (highestLevel < 30)
        category %= 2;
    const auto& tiers = category == 0 ? VARIANT_1 : category == 1 ? VARIANT_2 : VARIANT_3;
    Week week;
    for (const auto& [type, quantity] : Pick(tiers, highestLevel)) {
        DailyLoginGifts day;
        day.AddGift(GiftReward(type, quantity, ReasonLabel::DailyRewardBonus));
        week.push_back(day);
    }
    return week;
}

} // namespace zorbel
