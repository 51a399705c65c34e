#pragma once

#include "events/liveops/LiveEventModel.h"

#include <optional>

namespace zorbel {

/// The stored state of the live events.
// TODO(events): the stages, and storing it.
struct LiveOpsModel {
    std::optional<LiveEventModel> CurrentEvent;
    /// Keys or puzzle parts banked so far.
    int KeysCollected = 0;
    /// The goal of `KeysCollected`.
    int KeyTarget = 0;
};

} // namespace zorbel
