#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// Every kind of boost. The names are the keys of the stored stock and the actions of analytics hits, so they keep
/// their spelling. `Extensions` sorts the kinds into pre-level, in-level and endless-mode boosts; the last three are
/// timed.
ENUM(BoostType, None, Arrow, DoubleScore, ThreeBubbles, PlusBalls, Splash, ThunderBubble, Bomb = 11, Magic, PeekUp,
     Fireball, Snake, ThreeBomber, Freeze, Parachute, SuperBomb, Sheild, DoubleCollectiable, BigBomb_Board, Bomb_Board,
     Infinite_Splash, Infinite_ThunderBubble, Infinite_Arrow);

} // namespace zorbel
