#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The theme of a pack in the store.
ENUM(PackType, NONE, WELCOME, PREMIUM, INDEPENDENCE, CHRISTMAS, VALENTINES, EASTER, ENVIRONMENTDAY, HALLOWEEN);

} // namespace zorbel
