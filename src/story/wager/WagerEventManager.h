#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The weekend wager event.
class WagerEventManager : public QelSingleton<WagerEventManager> {
public:
    // TODO(story): the event's runs. Until then no level is a wager level.
    static inline bool IsWagerLevel = false;
};

} // namespace zorbel
