#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The kind of game that the game scene runs; `Infinte` is the endless mode.
ENUM(GameType, Normal, Infinte, CherryMonster);

} // namespace zorbel
