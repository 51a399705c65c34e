#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The way a creature is drawn to look. `NONE` never turns round.
ENUM(FaceDirection, NONE, LEFT, RIGHT);

} // namespace zorbel
