#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Sends background animals across the level now and then.
class AnimalWalk : public Component {
public:
    /// No further walk starts.
    void GameOver();
};

} // namespace zorbel
