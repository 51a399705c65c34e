#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/Event.h"

namespace zorbel {

/// The social login as the rest of the game sees it.
class FacebookManager : public QelSingleton<FacebookManager> {
public:
    // TODO(accounts): logging in. Until then this is never raised.
    static inline Event<> OnLogin;
};

} // namespace zorbel
