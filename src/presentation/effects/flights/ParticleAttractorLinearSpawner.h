#pragma once

#include "foundation/QelSingleton.h"

#include <vector>

namespace zorbel {

class ParticleAttractorLinear;

/// A fixed pool of the sparks that fly from popped bubbles into the score board.
class ParticleAttractorLinearSpawner : public QelSingletonScene<ParticleAttractorLinearSpawner> {
public:
    Ref<ParticleAttractorLinear> particleAttractorLinear;
    int MaxInstanceNeeded = 15;
    FIELDS(particleAttractorLinear, MaxInstanceNeeded)

    /// Empty when all are in use. The caller places it, activates it and starts it.
    Ref<ParticleAttractorLinear> GetParticleAttractor();

private:
    void OnStart() override;

    std::vector<Ref<ParticleAttractorLinear>> particleAttractorLinears;
};

} // namespace zorbel
