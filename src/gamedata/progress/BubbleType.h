#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The special bubbles that the level help introduces with a panel of their own.
ENUM(BubbleType, THUNDERBALL, BLACK_STONE, FROST_BUBBLE, STAR_BUBBLE, SKELETON_BUBBLE, STONE_BUBBLE, MUSHROOM,
     SMILEY_BUBBLE, BIGBIRD, ROTOR_BUBBLE, ROCKET_BUBBLE, METEOR_BUBBLE);

} // namespace zorbel
