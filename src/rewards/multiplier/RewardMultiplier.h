#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace zorbel {

/// The meter that multiplies a reward for watching a video.
// TODO(rewards): the meters and their templates. Until then the reward stays as it is.
class RewardMultiplier : public Component {
public:
    /// Learns the multiplier and whether the video was watched.
    using AdWatched = std::function<void(float, bool)>;

    /// The design to show next, from 1 to 8.
    static int GetMeter() { return 1; }
    void ShowOnWinMenu(bool /*showRaid*/, bool /*showCoinBon*/, bool /*showPiggy*/, const AdWatched& onDone) {
        if (onDone)
            onDone(1, false);
    }
};

} // namespace zorbel
