#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The sections of the video roulette's wheel.
ENUM(Roulette, GEM_TWENTY_RIGHT, GEM_FIFTY, GEM_THREE_RIGHT, GEM_FIVE_RIGHT, GEM_FOUR_RIGHT, GEM_TWO, GEM_TEN_LEFT,
     GEM_FIVE_LEFT);

} // namespace zorbel
