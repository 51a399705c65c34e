#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The look of a trapped bird: six that fly away when freed, and two that attack the enemy of a boss level.
ENUM(RescueBirdTheme, None, FlyAway_Bird_Pink, FlyAway_Bird_Green, FlyAway_Bird_Purple, FlyAway_Bird_Red,
     FlyAway_Bird_Yellow, FlyAway_Bird_Blue, Bird_DarkGreen_Obsolete, Bird_LightGreen_Obsolete, Attacking_Bird_First,
     Attacking_Bird_Second);

} // namespace zorbel
