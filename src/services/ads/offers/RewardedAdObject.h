#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Keeps its object only for a player who has watched a rewarded video before.
class RewardedAdObject : public Component {
private:
    void OnEnable() override;
};

} // namespace zorbel
