#pragma once

#include "platform/scene/Routine.h"

#include <string>

namespace zorbel {

/// Whether the service behind event analytics, remote configuration and crash keys has started. Until it has, events
/// are dropped and the configuration answers its built-in defaults.
class QelFire {
public:
    /// The name under which the service knows the game.
    static inline std::string app;
    static inline bool IsAvailable = false;
    static inline bool isInitialized = false;

    static bool IsReady() { return IsAvailable && isInitialized; }
    static bool IsEnabled();
};

/// Ends when the advertising id is known, or after 7 s without it. The analytics services identify the player after it.
Routine WaitForAdvertisingId();

} // namespace zorbel
