#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Event.h"

#include <string>

namespace zorbel {

/// The game's one door to the game services: connection, player, achievements and leaderboards.
class QelGameServiceManager : public QelSingleton<QelGameServiceManager> {
public:
    static inline Event<> OnPlayerConnected;

    // TODO(accounts): the client. Until then it is never connected.
    bool IsConnected() const { return false; }
    std::string PlayerId() const { return {}; }
};

} // namespace zorbel
