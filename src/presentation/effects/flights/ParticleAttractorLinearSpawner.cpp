/*
 * Fills a pool at start with inactive copies of one attractor, and hands out the first whose
 * object is inactive. Being active is the only mark of use, so a caller that does not activate
 * what it got can be handed the same one again. The pool does not grow.
 */
#include "presentation/effects/flights/ParticleAttractorLinearSpawner.h"

#include "platform/scene/ComponentType.h"
#include "presentation/effects/flights/ParticleAttractorLinear.h"

namespace zorbel {

COMPONENT(ParticleAttractorLinearSpawner);

Ref<ParticleAttractorLinear> ParticleAttractorLinearSpawner::GetParticleAttractor() {
    for (const auto& attractor : particleAttractorLinears) {
        if (!attractor->Owner().IsActiveSelf()) {
            attractor->ResetBubbleTrail();
            return attractor;
        }
    }
    return nullptr;
}

void ParticleAttractorLinearSpawner::OnStart() {
    for (int i = 0; i < MaxInstanceNeeded; ++i) {
        const auto attractor = Instantiate(particleAttractorLinear, Owner().Position());
        attractor->Owner().SetParent(Owner());
        attractor->Owner().SetActive(false);
        particleAttractorLinears.push_back(attractor);
    }
}

} // namespace zorbel
