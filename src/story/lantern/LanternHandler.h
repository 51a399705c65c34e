#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The lantern pet that accompanies the player in a level.
class LanternHandler : public QelSingletonScene<LanternHandler> {
public:
    // TODO(story): the pet and its tutorial.
    void ShowTutorial() {}
};

} // namespace zorbel
