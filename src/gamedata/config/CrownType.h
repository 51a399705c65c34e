#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The veteran crowns, earned after 100 days, 200 days and each whole year since the installation.
ENUM(CrownType, BRONZE, SILVER, GOLD, NONE);

} // namespace zorbel
