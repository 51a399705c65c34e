#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Prefs.h"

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
    /// Fix the look of a new build-o-clock run: the pins when both are set, else the house.
    static inline bool TestBuildORama = false, TestNewBuildORama = false;
    /// The stored switch that makes build-o-clock and its rest half an hour long.
    static constexpr const char* BUILD_O_RAMA_KEY = "BUILDORAMAKEY";
    static bool IsTesterModeOnForBuildOClock() { return Prefs::GetBool(BUILD_O_RAMA_KEY, false); }

    static Ref<TestLevels> Instance() { return instance; }

private:
    static inline Ref<TestLevels> instance;
};

} // namespace zorbel
