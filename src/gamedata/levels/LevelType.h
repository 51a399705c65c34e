#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The layout kind of a level, by the numbers of the level table's last column.
ENUM(LevelType, Normal, LeadTheButterfly, BigBird, Circular);

} // namespace zorbel
