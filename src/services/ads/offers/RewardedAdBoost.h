#pragma once

#include "gamedata/inventory/BoostType.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// The boost dialog's offer of the chosen boost for a video. It is offered in a level, for boosts that go into the
/// cannon, and the boost won goes there.
class RewardedAdBoost : public Component {
public:
    static constexpr const char* LOCATION = "Booster";

    BoostType myBoost = BoostType::None;

    /// Also shows the offer where it can pay.
    void SetBoostType(BoostType boost);
    void onButtonClick();
    ACTIONS(onButtonClick)

    /// Whether a video for the boost can pay: a level is played and the kind loads into the cannon.
    static bool CanPay(BoostType boost);

private:
    void Reward();
};

} // namespace zorbel
