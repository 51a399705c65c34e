#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The tester window, which only test builds place in a scene.
// TODO(settings): the window itself; until it exists there is no instance.
class TestLevels : public Component {
public:
    /// While the window exists, makes the trusted clock answer the device's time.
    static inline bool IS_DEVICE_TIME = false;
    // Switches of the window's buttons.
    static inline bool TestRewardMultiplier = false;
    static inline bool DisablePremiumFactor = false;

    static Ref<TestLevels> Instance() { return instance; }

private:
    static inline Ref<TestLevels> instance;
};

} // namespace zorbel
