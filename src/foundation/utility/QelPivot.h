#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The corner from which a pop-up opens.
ENUM(QelPivot, None, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Middle);

} // namespace zorbel
