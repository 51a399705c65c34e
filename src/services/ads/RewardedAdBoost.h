#pragma once

#include "gamedata/inventory/BoostType.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// The boost dialog's offer of the chosen boost for a video.
// TODO(services): the offer.
class RewardedAdBoost : public Component {
public:
    BoostType myBoost = BoostType::None;
};

} // namespace zorbel
