#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The controller of the village screen.
class RaidController : public QelSingletonScene<RaidController> {
public:
    // TODO(village): the village screen and the raid sequence.
    bool IsRaidMode() const { return false; }
};

} // namespace zorbel
