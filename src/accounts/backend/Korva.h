#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Event.h"

#include <string>

namespace zorbel {

/// The root of the backend client.
class Korva : public QelSingleton<Korva> {
public:
    static inline Event<> OnConnected;

    // TODO(accounts): the login. Until then there is no identity.
    std::string UserId() const { return {}; }
};

} // namespace zorbel
