/*
 * Holds the amounts a product gives. The factories set the fields their kind of product uses and
 * leave the rest at zero, and two values are equal when all their fields are.
 */
#pragma once

#include <algorithm>

namespace zorbel {

/// What an in-app product holds.
struct Currency {
    static constexpr int MAX_INFINITE_LIFE_HOURS = 100;

    int Gold = 0;
    int Diamond = 0;
    int Bomb = 0;
    int Colorful = 0;
    int Fireball = 0;
    int Snake = 0;
    int Hearts = 0; ///< Extra life slots, each with its life.
    int InfiniteLifeHours = 0;

    static constexpr Currency Empty() { return {}; }
    static constexpr Currency FromGold(int gold) { return {.Gold = gold}; }
    // Hours above the cap are cut, so 150 becomes 100.
    static constexpr Currency FromBoost(int hearts, int bomb, int colorful, int infiniteLifeHours) {
        return {.Bomb = bomb,
                .Colorful = colorful,
                .Hearts = hearts,
                .InfiniteLifeHours = std::min(infiniteLifeHours, MAX_INFINITE_LIFE_HOURS)};
    }
    // Told apart from the overload above only by the number of arguments: the fourth is fireballs
    // here but hours there, so leaving out `snake` still compiles and means something else.
    static constexpr Currency FromBoost(int hearts, int bomb, int colorful, int fireball, int snake) {
        return {.Bomb = bomb, .Colorful = colorful, .Fireball = fireball, .Snake = snake, .Hearts = hearts};
    }
    static constexpr Currency FromBundle(int gold, int bomb, int colorful, int fireball, int snake) {
        return {.Gold = gold, .Bomb = bomb, .Colorful = colorful, .Fireball = fireball, .Snake = snake};
    }

    bool operator==(const Currency&) const = default;
};

} // namespace zorbel
