/*
 * Maps gift kinds to their icons and to the boosts they stand for. GiftIcon names the kinds with a
 * picture of their own and passes the rest through GrantedBoost to the boost icons, while
 * GiftIconWithoutStroke uses its own set. Nothing is stored here; the sprites come from the
 * SpriteLoader singleton, which must exist before an icon is asked for.
 */
#include "rewards/QelGiftExtensions.h"

#include "shell/SpriteLoader.h"

namespace zorbel::QelGiftExtensions {

using enum GiftType;

Sprite GiftIcon(GiftType type) {
    const auto sprites = SpriteLoader::Instance();
    switch (type) {
    case GEMS: return sprites->others.bonusLevelCoin;
    case LIFE: return sprites->itemSprites.life;
    case NEVERLAND_TICKET: return sprites->others.neverlandTicketIcon;
    case INFINITE_LIFE: return sprites->others.bubbleHeart;
    // The infinite kinds borrow the icon of the plain kind. Without these cases they would reach
    // the default, where GrantedBoost gives the separate Infinite_ boosts.
    case INFINITE_SPLASH: return GiftIcon(SPLASH);
    case INFINITE_THUNDER_BOOST: return GiftIcon(THUNDER_BUBBLE);
    case INFINITE_ARROW: return GiftIcon(ARROW);
    default:
        const BoostType boost = GrantedBoost(type);
        // FREEZE, for example, ends up here as BoostType::Freeze and gets that boost's icon, while
        // RAID_FUEL grants no boost and gets adminGift.
        return boost == BoostType::None ? sprites->others.adminGift : sprites->GetBoostIconSprite(boost);
    }
}

Sprite GiftIconWithoutStroke(GiftType type) {
    const auto sprites = SpriteLoader::Instance();
    const auto& icons = sprites->noStrokeIcon;
    switch (type) {
    case GEMS: return icons.goldGems;
    case BOMB: return icons.bomb;
    case COLORFUL: return icons.color;
    case FIREBALL: return icons.fireball;
    case SNAKE: return icons.snake;
    case LIFE:
    case INFINITE_LIFE: return icons.life;
    case ARROW:
    case INFINITE_ARROW: return icons.arrow;
    case SPLASH:
    case INFINITE_SPLASH: return icons.splash;
    case THUNDER_BUBBLE:
    case INFINITE_THUNDER_BOOST: return icons.thunderbubble;
    // The Neverland boosts have no icon in this set, so FREEZE shows adminGift here although
    // GiftIcon has a boost icon for it.
    default: return sprites->others.adminGift;
    }
}

BoostType GrantedBoost(GiftType type) {
    switch (type) {
    case BOMB: return BoostType::Bomb;
    case COLORFUL: return BoostType::Magic;
    case ARROW: return BoostType::Arrow;
    case FIREBALL: return BoostType::Fireball;
    case SNAKE: return BoostType::Snake;
    case SPLASH: return BoostType::Splash;
    case THUNDER_BUBBLE: return BoostType::ThunderBubble;
    case FREEZE: return BoostType::Freeze;
    case SUPER_BOMB: return BoostType::SuperBomb;
    case PARACHUTE: return BoostType::Parachute;
    case SHEILD: return BoostType::Sheild;
    case DOUBLE_KEY: return BoostType::DoubleCollectiable;
    case INFINITE_SPLASH: return BoostType::Infinite_Splash;
    case INFINITE_THUNDER_BOOST: return BoostType::Infinite_ThunderBubble;
    case INFINITE_ARROW: return BoostType::Infinite_Arrow;
    default: return BoostType::None;
    }
}

} // namespace zorbel::QelGiftExtensions

namespace zorbel::QelExtensions {

// Narrower than GrantedBoost: ARROW gives Arrow there but None here, so the two can't be swapped.
BoostType ToBoost(GiftType gift) {
    switch (gift) {
    case GiftType::BOMB: return BoostType::Bomb;
    case GiftType::COLORFUL: return BoostType::Magic;
    case GiftType::FIREBALL: return BoostType::Fireball;
    case GiftType::SNAKE: return BoostType::Snake;
    default: return BoostType::None;
    }
}

} // namespace zorbel::QelExtensions
