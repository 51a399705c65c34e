#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the advert that greets the player when the game opens or comes back.
class AppOpenAdManager : public Component {
public:
    /// The first one that started.
    static inline Ref<AppOpenAdManager> instance;

    // TODO(services): the app-open advert.
    void SubscribeToAppStateChange() {}
};

} // namespace zorbel
