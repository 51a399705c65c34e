#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The penguin who stacks the scoops that a level frees.
// TODO(events): the penguin, his stack and the shuffled order of the scoops.
class IceCreamDavedHandler : public QelSingletonScene<IceCreamDavedHandler> {
public:
    static constexpr int SCOOP_COUNT = 10;

    /// The flavour of the next trapped scoop.
    int GetScoopIndex() { return scoopsHandedOut++ % SCOOP_COUNT; }
    void GameEnded(bool /*win*/) {}
    void OnGameContinue() {}
    void IdleAnimation() {}

private:
    int scoopsHandedOut = 0;
};

} // namespace zorbel
