#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace zorbel {

/// Asks whether rewarded videos really should be turned off.
// TODO(services): the pop-up and its template. Until then the answer is no.
class RewardedVideoDisableEventHandler : public Component {
public:
    void Show(const std::function<void(bool)>& onAnswer) {
        if (onAnswer)
            onAnswer(false);
    }
};

} // namespace zorbel
