#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The dessert in a creature bubble of a sweet-rush level.
ENUM(FoodTheme, None = -1, CupCake = 0, Donut = 1, Muffin = 2);

} // namespace zorbel
