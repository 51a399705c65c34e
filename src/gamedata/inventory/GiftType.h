#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// What a gift grants. The numbers are stored with pending gifts and must not change. The quantity of the four
/// `INFINITE_` kinds is in minutes; `JACKPOT` only marks a section of the spin wheel and grants nothing.
ENUM(GiftType, JACKPOT, GEMS, LIFE, BOMB, COLORFUL, ARROW = 6, FIREBALL = 9, SNAKE, NEVERLAND_TICKET = 12, FREEZE = 14,
     SUPER_BOMB, PARACHUTE, SHEILD, DOUBLE_KEY, INFINITE_LIFE, INFINITE_SPLASH, INFINITE_THUNDER_BOOST, INFINITE_ARROW,
     SPLASH, THUNDER_BUBBLE, RAID_FUEL, UNKNOWN = 100);

} // namespace zorbel

namespace zorbel::QelGiftExtensions {

/// Whether the quantity is minutes of a timed effect.
inline bool IsInfiniteTypeGift(GiftType type) {
    return type >= GiftType::INFINITE_LIFE && type <= GiftType::INFINITE_ARROW;
}

} // namespace zorbel::QelGiftExtensions
