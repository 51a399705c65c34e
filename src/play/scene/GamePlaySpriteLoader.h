#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace zorbel {

/// The pictures of the treats that the board puts into reward bubbles.
class GamePlaySpriteLoader : public QelSingletonScene<GamePlaySpriteLoader> {
public:
    struct IceCream {
        std::vector<Sprite> scoops;
        FIELDS(scoops)
    };
    struct Food {
        /// One for each `FoodTheme`.
        std::vector<Sprite> Desserts;
        /// The seventh is the penguins' treat.
        std::vector<Sprite> Fish;
        FIELDS(Desserts, Fish)
    };

    IceCream iceCream;
    Food food;
    FIELDS(iceCream, food)
};

} // namespace zorbel
