#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"
#include "platform/render/Sprite.h"

namespace zorbel {

/// The sprites that code picks by a value or an id.
class SpriteLoader : public QelSingletonSafe<SpriteLoader> {
public:
    struct ItemSprites {
        Sprite life;
        FIELDS(life)
    };
    struct OtherSprites {
        Sprite adminGift, warningIcon, bubbleHeart, bonusLevelCoin, neverlandTicketIcon;
        FIELDS(adminGift, warningIcon, bubbleHeart, bonusLevelCoin, neverlandTicketIcon)
    };
    struct NoStrokeIconSprites {
        Sprite color, bomb, thunderbubble, snake, fireball, goldGems, arrow, life, splash;
        FIELDS(color, bomb, thunderbubble, snake, fireball, goldGems, arrow, life, splash)
    };

    ItemSprites itemSprites;
    OtherSprites others;
    NoStrokeIconSprites noStrokeIcon;
    FIELDS(itemSprites, others, noStrokeIcon)

    Sprite GetBoostIconSprite(BoostType boostType) const;
};

} // namespace zorbel
