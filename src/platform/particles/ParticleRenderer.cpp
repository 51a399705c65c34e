/*
 * Draws its object's particle system through a kept reference, with white as the tint that changes
 * nothing.
 */
#include "platform/particles/ParticleRenderer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(ParticleRenderer);

void ParticleRenderer::Draw(DrawList& list) {
    if (!system)
        system = GetComponent<ParticleSystem>();
    if (system)
        system->Draw(list, Color::White());
}

} // namespace zorbel
