#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The creatures that pass through a level's background.
ENUM(Animals, None, Bg_Creature_1, Bg_Creature_2, Bg_Creature_3, Bg_Creature_4, AniObsolete1 = 11, AniObsolete2,
     AniObsolete3, AniObsolete4);

} // namespace zorbel
