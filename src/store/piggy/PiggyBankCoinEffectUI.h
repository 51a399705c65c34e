#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Flies a won level's coins into the piggy bank.
// TODO(store): the flight. Until then it is over at once.
class PiggyBankCoinEffectUI : public Component {
public:
    void ShowCoinEffect(bool /*isBankFull*/, const Action& onComplete) {
        if (onComplete)
            onComplete();
    }
};

} // namespace zorbel
