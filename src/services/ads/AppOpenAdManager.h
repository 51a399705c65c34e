#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the advert that greets the player when the game opens or comes back.
// TODO(services): the advert. Until then the gate is open from the start, and no scene holds one of these.
class AppOpenAdManager : public Component {
public:
    /// The first one that started.
    static inline Ref<AppOpenAdManager> instance;
    /// The gate that the loader waits for: the advert was shown, or will not be.
    bool AdShown = true;

    void SubscribeToAppStateChange() {}
};

} // namespace zorbel
