#include "levelgen/Plan.h"

#include "platform/core/Random.h"

#include <cmath>

namespace zorbel::levelgen {
namespace {

using Mode = GameMode::Type;

template <class T>
struct Debut {
    T what;
    /// A drawn level.
    int level;
    /// How often it is chosen afterwards, against the others of its table.
    int weight;
};

constexpr Debut<Mode> MODES[] = {{Mode::Rescue, 1, 4},          {Mode::RescueNewDaved, 9, 3},
                                 {Mode::SweetRush, 11, 2},      {Mode::BabyRescue, 13, 2},
                                 {Mode::FlyAwayBirds, 22, 2},   {Mode::PenguinTreat, 25, 1},
                                 {Mode::RescueReindeer, 28, 2}, {Mode::NewPenguinTreat, 32, 1},
                                 {Mode::SnowMan, 63, 1},        {Mode::IceCream, 83, 1}};

constexpr Debut<Special> SPECIALS[] = {
    {Special::Iron, 12, 6},     {Special::Thunder, 14, 3},  {Special::Plus, 21, 3},   {Special::Ice, 24, 5},
    {Special::Bomb, 29, 2},     {Special::BigBomb, 39, 1},  {Special::Minus, 41, 3},  {Special::Stone, 44, 4},
    {Special::Mushroom, 47, 2}, {Special::Changer, 119, 3}, {Special::Rotor, 155, 2}, {Special::Rocket, 191, 2},
    {Special::Meteor, 271, 2}};

/// The types come round in a fixed rhythm, so that two never meet.
constexpr int TYPE_CYCLE = 23;
constexpr struct {
    LevelType type;
    int placeInCycle;
} TYPES[] = {
    {LevelType::BigBird, 2}, {LevelType::LeadTheButterfly, 6}, {LevelType::Circular, 13}, {LevelType::BigBird, 19}};

/// Within every ten levels: two rises, each to a hard level with a breather behind it.
constexpr float WAVE[] = {1, 0, .3f, .5f, .6f, .9f, .1f, .4f, .5f, .7f};
/// The level by which half of the game's rise in difficulty has come.
constexpr float HALFWAY_LEVEL = 220;

constexpr int SNOWMAN_PARTS = 4;

template <class T, std::size_t N>
T Choose(const Debut<T> (&table)[N], int level, RandomGenerator& dice) {
    std::vector<T> lots;
    for (const auto& [what, debut, weight] : table) {
        constexpr int NOVELTY_LEVELS = 12, NOVELTY_FACTOR = 3;
        if (level > debut)
            lots.insert(lots.end(), level - debut < NOVELTY_LEVELS ? weight * NOVELTY_FACTOR : weight, what);
    }
    return lots[dice.Range(0, static_cast<int>(lots.size()))];
}

/// Bosses, and the levels under whose number a bonus level or the endless mode runs.
bool MustBeOrdinary(int level) {
    return level % 20 == 0 || level % 50 == 0 || level % DOUBLE_BOSS_GAP == 1;
}

LevelType TypeOf(int level) {
    for (const auto [type, placeInCycle] : TYPES)
        if (level % TYPE_CYCLE == placeInCycle && !MustBeOrdinary(level))
            return type;
    return LevelType::Normal;
}

} // namespace

float WinRateFor(int level) {
    constexpr int EASY_LEVELS = 20, LEVELS_TO_SETTLE = 50;
    constexpr float FIRST = 0.97f, LAST = 0.5f, SWING = 0.12f;
    /// Over so many levels, what is left of the first rate falls by a factor of e: 70 % around level 200.
    constexpr float FALL = 213;
    if (level <= EASY_LEVELS)
        return FIRST;
    const float base = LAST + (FIRST - LAST) * std::exp(-static_cast<float>(level - EASY_LEVELS) / FALL);
    const float swing = SWING * std::min(1.f, static_cast<float>(level - EASY_LEVELS) / LEVELS_TO_SETTLE);
    return base - swing * (WAVE[level % 10] - 0.5f);
}

Plan PlanFor(int layout) {
    const int level = layout % SECOND_ATTACK;
    RandomGenerator dice(layout);
    const float progress = level / (level + HALFWAY_LEVEL);

    Plan plan;
    plan.difficulty = 0.6f * progress + 0.4f * WAVE[level % 10];
    plan.type = TypeOf(level);
    if (plan.type == LevelType::Normal && !MustBeOrdinary(level))
        plan.mode = Choose(MODES, level, dice);
    plan.colours = plan.difficulty < 0.45f ? 4 : plan.difficulty < 0.85f ? 5 : 6;
    plan.rows = RoundToInt(Lerp(10, 20, plan.difficulty)) + dice.Range(-1, 3);
    plan.clusterSize = RoundToInt(Lerp(8, 5, plan.difficulty));
    plan.creatures = plan.mode == Mode::SnowMan ? SNOWMAN_PARTS : dice.Range(4, 7) + plan.rows / 8;

    for (int count = dice.Range(1, 3) + (plan.difficulty > 0.5f); count > 0; --count)
        if (const Special special = Choose(SPECIALS, level, dice); !std::ranges::count(plan.specials, special))
            plan.specials.push_back(special);
    return plan;
}

} // namespace zorbel::levelgen
