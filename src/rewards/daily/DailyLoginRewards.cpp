/*
 * Holds the weekly gift tables and builds a week of daily gifts from them. The category picks one
 * of three variants, the highest level picks a table within it through Pick, and each of its seven
 * cells becomes one day with a single gift. The tables are constant, and a new Week is built on
 * each call.
 */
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
constexpr Table GetGiftsUpto30_1{
    {{BOMB, 1}, {COLORFUL, 1}, {BOMB, 1}, {INFINITE_LIFE, 15}, {GEMS, 25}, {COLORFUL, 1}, {INFINITE_LIFE, 30}}};
// The number in a table's name is the level at which the next one takes over, so this one serves
// levels 30 to 55.
constexpr Table GetGiftsUpto56_1{
    {{COLORFUL, 1}, {BOMB, 1}, {COLORFUL, 1}, {ARROW, 1}, {GEMS, 45}, {BOMB, 1}, {ARROW, 2}}};
constexpr Table GetGiftsUpto76_1{
    {{ARROW, 1}, {BOMB, 1}, {SPLASH, 1}, {GEMS, 45}, {COLORFUL, 1}, {ARROW, 1}, {SPLASH, 2}}};
constexpr Table GetGiftsUpto249_1{
    {{SPLASH, 1}, {FIREBALL, 1}, {ARROW, 1}, {GEMS, 60}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 2}}};
constexpr Table GetGiftsUpto349_1{
    {{FIREBALL, 1}, {BOMB, 1}, {THUNDER_BUBBLE, 1}, {ARROW, 1}, {GEMS, 65}, {COLORFUL, 1}, {SPLASH, 2}}};
constexpr Table GetGiftsForAll_1{
    {{BOMB, 1}, {SNAKE, 1}, {ARROW, 1}, {GEMS, 75}, {THUNDER_BUBBLE, 1}, {SPLASH, 1}, {ARROW, 2}}};
constexpr Table GetGiftsUpto30_2{
    {{COLORFUL, 1}, {BOMB, 1}, {INFINITE_LIFE, 15}, {GEMS, 20}, {BOMB, 1}, {COLORFUL, 1}, {INFINITE_LIFE, 30}}};
constexpr Table GetGiftsUpto56_2{
    {{ARROW, 1}, {BOMB, 1}, {INFINITE_LIFE, 15}, {COLORFUL, 1}, {BOMB, 1}, {COLORFUL, 1}, {GEMS, 50}}};
constexpr Table GetGiftsUpto76_2{
    {{BOMB, 1}, {COLORFUL, 1}, {INFINITE_LIFE, 30}, {GEMS, 55}, {SPLASH, 2}, {BOMB, 1}, {COLORFUL, 2}}};
constexpr Table GetGiftsUpto249_2{
    {{BOMB, 1}, {FIREBALL, 1}, {COLORFUL, 1}, {SPLASH, 1}, {ARROW, 2}, {BOMB, 1}, {GEMS, 65}}};
constexpr Table GetGiftsUpto349_2{
    {{SPLASH, 1}, {BOMB, 1}, {FIREBALL, 1}, {ARROW, 1}, {INFINITE_LIFE, 35}, {THUNDER_BUBBLE, 2}, {GEMS, 65}}};
constexpr Table GetGiftsForAll_2{
    {{COLORFUL, 1}, {SNAKE, 1}, {BOMB, 1}, {FIREBALL, 1}, {SPLASH, 2}, {THUNDER_BUBBLE, 1}, {GEMS, 100}}};
constexpr Table GetGiftsUpto56_3{
    {{BOMB, 1}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 1}, {ARROW, 2}, {COLORFUL, 1}, {GEMS, 60}}};
constexpr Table GetGiftsUpto76_3{
    {{BOMB, 1}, {SPLASH, 1}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 1}, {COLORFUL, 1}, {GEMS, 65}}};
constexpr Table GetGiftsUpto249_3{
    {{ARROW, 1}, {BOMB, 1}, {COLORFUL, 1}, {SPLASH, 2}, {FIREBALL, 1}, {INFINITE_LIFE, 30}, {GEMS, 75}}};
constexpr Table GetGiftsUpto349_3{
    {{BOMB, 1}, {FIREBALL, 1}, {SPLASH, 2}, {COLORFUL, 1}, {ARROW, 2}, {BOMB, 1}, {GEMS, 100}}};
constexpr Table GetGiftsForAll_3{
    {{SNAKE, 1}, {BOMB, 1}, {FIREBALL, 1}, {COLORFUL, 1}, {ARROW, 1}, {BOMB, 2}, {GEMS, 100}}};

/// The tables of one variant by the level from which each holds; the first holds from level 1.
struct Tier {
    // Inclusive: level 30 itself already belongs to the tier that starts at 30.
    int fromLevel;
    // Points to a constant with static lifetime, which lets two variants share a table without a
    // copy.
    const Table* table;
};
// The tiers must stay in ascending order, since Pick keeps the last match. The tables bring in new
// kinds with the tiers: arrows from 30, splashes from 56, fireballs from 76, thunder bubbles from
// 249 and snakes from 349. A gift moved to an earlier table would break that pattern.
constexpr std::array<Tier, 6> VARIANT_1{{{0, &GetGiftsUpto30_1},
                                         {30, &GetGiftsUpto56_1},
                                         {56, &GetGiftsUpto76_1},
                                         {76, &GetGiftsUpto249_1},
                                         {249, &GetGiftsUpto349_1},
                                         {349, &GetGiftsForAll_1}}};
constexpr std::array<Tier, 6> VARIANT_2{{{0, &GetGiftsUpto30_2},
                                         {30, &GetGiftsUpto56_2},
                                         {56, &GetGiftsUpto76_2},
                                         {76, &GetGiftsUpto249_2},
                                         {249, &GetGiftsUpto349_2},
                                         {349, &GetGiftsForAll_2}}};
// Below level 30 the third variant borrows the second's first table.
constexpr std::array<Tier, 6> VARIANT_3{{{0, &GetGiftsUpto30_2},
                                         {30, &GetGiftsUpto56_3},
                                         {56, &GetGiftsUpto76_3},
                                         {76, &GetGiftsUpto249_3},
                                         {249, &GetGiftsUpto349_3},
                                         {349, &GetGiftsForAll_3}}};

// Runs through all tiers and keeps the last one reached: level 60 passes 0, 30 and 56 but not 76,
// which gives the fourth list entry no chance and leaves the third. A level below every tier still
// gets the first table, so the pointer is never null.
const Table& Pick(const std::array<Tier, 6>& tiers, int highestLevel) {
    const Table* chosen = tiers.front().table;
    for (const auto& tier : tiers)
        if (highestLevel >= tier.fromLevel)
            chosen = tier.table;
    return *chosen;
}

} // namespace

// Uses the player's highest unlocked level; the other overload takes the level from its caller.
DailyLoginRewards::Week DailyLoginRewards::GetDailyLoginGifts(int category) {
    return GetDailyLoginGifts(category, UnlockManager::MaxLevelUnlocked());
}

DailyLoginRewards::Week DailyLoginRewards::GetDailyLoginGifts(int category, int highestLevel) {
    // There is no third week for the first levels.
    if (highestLevel < 30)
        category %= 2;
    // Category 2 at level 12 has become 0 by now and takes VARIANT_1, while at level 30 it is
    // still 2 and takes VARIANT_3. Any value other than 0 and 1 ends in the third variant, with no
    // range check.
    const auto& tiers = category == 0 ? VARIANT_1 : category == 1 ? VARIANT_2 : VARIANT_3;
    Week week;
    // The order of the cells is the order of the days, so moving a cell changes the day on which
    // its gift is offered.
    for (const auto& [type, quantity] : Pick(tiers, highestLevel)) {
        DailyLoginGifts day;
        day.AddGift(GiftReward(type, quantity, ReasonLabel::DailyRewardBonus));
        week.push_back(day);
    }
    return week;
}

} // namespace zorbel
