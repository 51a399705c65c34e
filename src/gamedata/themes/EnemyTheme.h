#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The enemy of a boss level.
ENUM(EnemyTheme, None, Minion_First, Minion_Second, Minion_Third, MiniBoss, Boss, Random = 100);

} // namespace zorbel
