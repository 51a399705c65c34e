/*
 * StartParticleAttractor stores a goal and a mode, and from then on OnFrame moves either the whole
 * object or the single particles toward that goal, by at most `speed` times the frame's time. The
 * goal's position is read again in each frame, so a moving target is followed. Nothing here clears
 * the started flag, so the pull goes on for as long as the object gets its frames.
 */
#include "presentation/effects/flights/ParticleAttractorLinear.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(ParticleAttractorLinear);

void ParticleAttractorLinear::StartParticleAttractor(const Ref<SceneObject>& goal,
                                                     bool playBubbleShootAnimOnWinScreen) {
    if (ps)
        ps->Owner().SetActive(true);
    target = goal;
    startAttractor = true;
    PlayBubbleShootAnimOnWinScreen = playBubbleShootAnimOnWinScreen;
    if (playBubbleShootAnimOnWinScreen && bubbleTrail)
        bubbleTrail->Owner().SetActive(true);
}

void ParticleAttractorLinear::ResetBubbleTrail() {
    // A reused object still holds the trail of its last flight, which would otherwise be drawn on
    // from there.
    if (bubbleTrail)
        bubbleTrail->Clear();
    if (bubbleBurstEffect)
        bubbleBurstEffect->SetActive(true);
}

void ParticleAttractorLinear::OnFrame() {
    if (!startAttractor || !target)
        return;
    const float step = speed * Time::Delta();
    const Vec3 goal = target->Position() + offset;
    if (PlayBubbleShootAnimOnWinScreen) {
        Owner().SetPosition(MoveTowards(Owner().Position(), goal, step));
        return;
    }
    // The step is taken in world space, where the goal is given, and the result is turned back
    // into the system's own space.
    for (Particle& particle : ps->Particles())
        particle.position = ps->FromWorld(MoveTowards(ps->ToWorld(particle.position), goal, step));
}

} // namespace zorbel
