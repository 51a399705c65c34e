#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The controller of the village screen.
// TODO(village): the village screen and the raid sequence.
class RaidController : public QelSingletonScene<RaidController> {
public:
    bool IsRaidMode() const { return false; }
    bool IsBaseTutorialPending() const { return false; }
};

} // namespace zorbel
