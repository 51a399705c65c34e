#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The guided tour of the village.
// TODO(village): the tour. Until then it never runs.
class RaidTutorial : public QelSingletonScene<RaidTutorial> {
public:
    bool IsFTUEActive() const { return false; }
};

} // namespace zorbel
