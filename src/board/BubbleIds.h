#pragma once

#include "gamedata/inventory/BoostType.h"

/// The ids of the bubbles that are a kind of their own rather than a colour.
namespace zorbel::BubbleIds {

inline constexpr int IRON = 13;
inline constexpr int THUNDER = 14;
inline constexpr int STONE = 15;
inline constexpr int THUNDER_VERTICAL = 16;
inline constexpr int MUSHROOM = 17;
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

} // namespace zorbel::BubbleIds
