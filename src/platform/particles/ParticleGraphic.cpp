/*
 * Passes the canvas's list and tint to its object's particle system, which needs no matrix from
 * here.
 */
#include "platform/particles/ParticleGraphic.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(ParticleGraphic);

void ParticleGraphic::Draw(DrawList& list, const Mat4& /*matrix*/, Color tint) {
    if (const auto system = GetComponent<ParticleSystem>())
        system->Draw(list, tint);
}

} // namespace zorbel
