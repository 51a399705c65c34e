#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The offer of extra balls for an advert, shown as a level starts.
class PreLevelBallReward : public Component {
public:
    // TODO(services): the offer. Until then this is never raised.
    static inline Event<> RewardPlusBubblesPowerup;
};

} // namespace zorbel
