#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// In the order of a bird's story: rules ask whether it is past `Flying` or past `Landed`.
ENUM(RescuedBirdState, None, InCage, Release, Flying, Landed, Attack, Idle, Walk, Happy, Continue, GameEnd, Eat,
     FeedMe);

} // namespace zorbel
