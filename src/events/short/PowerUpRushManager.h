#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The power-up rush, during which one kind of boost is stronger.
// TODO(events): the event. Until then it is never live.
class PowerUpRushManager : public QelSingleton<PowerUpRushManager> {
public:
    bool IsEventLive() const { return false; }
    bool IsBombRushLive() const { return false; }
    bool IsFireballRushLive() const { return false; }
    /// Answers for the snake.
    bool IsFreezeRushLive() const { return false; }
};

} // namespace zorbel
