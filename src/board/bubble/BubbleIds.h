#pragma once

#include "gamedata/inventory/BoostType.h"

/// The ids of the bubbles that are a kind of their own rather than a colour.
namespace zorbel::BubbleIds {

inline constexpr int IRON = 13;
inline constexpr int THUNDER = 14;
inline constexpr int STONE = 15;
inline constexpr int THUNDER_VERTICAL = 16;
inline constexpr int MUSHROOM = 17;
/// In a layout only: stands for one of the layout's plain colours.
inline constexpr int RANDOM_COLOR = 18;
inline constexpr int MAGIC = 19;
inline constexpr int BOMB = 20;
inline constexpr int ROWBOMB = 21;
inline constexpr int PARACHUTEBOMB = 22;
inline constexpr int FIREBALL = 23;
inline constexpr int SNAKE = 24;
inline constexpr int COLORBOMB = 25;
inline constexpr int SUPERBOMB = 26;
inline constexpr int BIGBOMB = 27;
inline constexpr int CIRCULAR_LEVEL_CENTER = 29;
inline constexpr int ROTORBOMB = 42;
inline constexpr int ROCKET_BUBBLE = 43;
inline constexpr int METEOR_BUBBLE = 44;
inline constexpr int BIG_BIRD_BUBBLE_PARENT = 61;
inline constexpr int BIG_BIRD_BUBBLE_CHILD = 62;

/// The bubble that a boost loads into the cannon, or -1.
constexpr int GetBoostBubbleId(BoostType boost) {
    switch (boost) {
    case BoostType::Bomb: return BOMB;
    case BoostType::Magic: return MAGIC;
    case BoostType::Fireball: return FIREBALL;
    case BoostType::Snake: return SNAKE;
    default: return -1;
    }
}

/// The colours that have art: yellow, pink, green, blue, red and purple.
inline constexpr int COLOR_COUNT = 6;

/// A colour that the cannon may be given.
constexpr bool IsCannonColor(int id) {
    return id >= 1 && id <= 7;
}
/// A colour that forms groups.
constexpr bool IsColor(int id) {
    return id >= 1 && id <= 10;
}
constexpr bool IsBoostBubble(int id) {
    return id == MAGIC || id == BOMB || id == FIREBALL || id == SNAKE;
}
/// The id of a coloured bubble that holds something.
constexpr int Holding(int color, int special) {
    return color * 100 + special;
}
constexpr int ColorChanging(int color) {
    return 3000 + color;
}

} // namespace zorbel::BubbleIds

/// What a coloured bubble can hold.
namespace zorbel::BubbleSpecial {

inline constexpr int NONE = 0;
/// What the level is about; on a bonus level, a coin.
inline constexpr int CREATURE = 1;
inline constexpr int PLUS_BALL = 2;
inline constexpr int MINUS_BALL = 3;
inline constexpr int ICE = 4;
inline constexpr int HEART = 5;
inline constexpr int EVENT_COIN = 6;
inline constexpr int EVENT_KEY = 7;
inline constexpr int EVENT_FOOD = 8;
inline constexpr int EVENT_PUZZLE_PART = 9;
inline constexpr int BONUS_COIN = 11;
inline constexpr int EMPTY_REWARD = 12;
inline constexpr int BONUS_TIMER = 13;
inline constexpr int SILVER_KEY = 14;
inline constexpr int GOLD_KEY = 15;
inline constexpr int COLOR_CHANGING = 30;

} // namespace zorbel::BubbleSpecial
