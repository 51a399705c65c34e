#pragma once

#include <algorithm>
#include <limits>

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
    /// Both raised by the sale's percentage.
    static Currency FromGems(int gold, int diamond, int sale) {
        return {.Gold = Raised(gold, sale), .Diamond = Raised(diamond, sale)};
    }
    static constexpr Currency FromBoost(int hearts, int bomb, int colorful, int infiniteLifeHours) {
        return {.Bomb = bomb,
                .Colorful = colorful,
                .Hearts = hearts,
                .InfiniteLifeHours = std::min(infiniteLifeHours, MAX_INFINITE_LIFE_HOURS)};
    }
    static constexpr Currency FromBoost(int hearts, int bomb, int colorful, int fireball, int snake) {
        return {.Bomb = bomb, .Colorful = colorful, .Fireball = fireball, .Snake = snake, .Hearts = hearts};
    }
    static constexpr Currency FromBundle(int gold, int bomb, int colorful, int fireball, int snake) {
        return {.Gold = gold, .Bomb = bomb, .Colorful = colorful, .Fireball = fireball, .Snake = snake};
    }

    /// Raises the coins by a sale's percentage. Reckoned in single precision, as the shop's figures are: 2800 coins at
    /// 5 % are 2939.
    void AddGoldSale(int sale) { Gold = Raised(Gold, sale); }

    bool operator==(const Currency&) const = default;

private:
    static int Raised(int amount, int sale) {
        const float raised = (static_cast<float>(sale) / 100 + 1) * static_cast<float>(amount);
        if (!(raised < 2147483648.0f) || !(raised >= -2147483648.0f))
            return std::numeric_limits<int>::min();
        return static_cast<int>(raised);
    }
};

} // namespace zorbel
