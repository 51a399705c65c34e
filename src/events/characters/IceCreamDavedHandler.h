#pragma once

#include "foundation/QelSingleton.h"

#include <array>
#include <vector>

namespace zorbel {

/// Hands out the flavours of an ice-cream level, and stacks the freed scoops on two cones.
// TODO(events): the penguin who holds the cones, and his animations.
class IceCreamDavedHandler : public QelSingletonScene<IceCreamDavedHandler> {
public:
    static constexpr int FLAVOURS = 10;

    /// Shown where a scoop lands.
    Ref<SceneObject> PFX;
    /// Five places on the left cone from the bottom up, then five on the right.
    std::vector<Ref<SceneObject>> Scoops;
    FIELDS(PFX, Scoops)

    /// Each flavour once in a shuffled order, and then the last again and again.
    int GetScoopIndex();
    /// The place for the next scoop, on the two cones by turns.
    Ref<SceneObject> GetTarget();
    void OnScoopLanded(Vec3 position);

    void GameEnded(bool /*won*/) {}
    void OnGameContinue() {}
    void IdleAnimation() {}

private:
    void OnCreate() override;
    void OnStart() override;

    std::array<int, FLAVOURS> randomScoops{};
    int randomScoopCounter = -1;
    int counter = -1;
};

} // namespace zorbel
