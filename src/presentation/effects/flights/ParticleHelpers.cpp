/*
 * Small components that adjust particle systems: a pull toward a target, stepping by unscaled
 * time, sorting of renderers, and a lifetime fitted to the screen. They share no state. Each looks
 * up its system on its own object or below it, when it is created or when it starts.
 */
#include "presentation/effects/flights/ParticleHelpers.h"

#include "foundation/ui/layout/QelUILib.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(TweenParticle);
COMPONENT(UnscaledParticleSystem);
COMPONENT(SetParticleSortingLayer);
COMPONENT(StreamController);

void TweenParticle::Tween(float seconds, const Ref<SceneObject>& goal, Action whenDone) {
    duration = seconds;
    target = goal;
    onComplete = std::move(whenDone);
    Tween();
}

void TweenParticle::Tween() {
    startTime = Time::Scaled();
    isTweening = true;
}

void TweenParticle::OnStart() {
    ps = GetComponent<ParticleSystem>();
}

void TweenParticle::OnFrame() {
    if (!isTweening || !target)
        return;
    // The blend factor is the elapsed seconds, not a share of `duration`: at 0.25 s each particle
    // covers a quarter of its remaining way in that frame, and at 1 s all of it.
    const float elapsed = std::min(static_cast<float>(Time::Scaled() - startTime), duration);
    const Vec3 goal = ps->FromWorld(target->Position());
    for (Particle& particle : ps->Particles())
        particle.position = Lerp(particle.position, goal, elapsed);
    isTweening = elapsed < duration;
    // A copy is called, so the callback may replace `onComplete` by calling Tween again without
    // destroying the function that is running. `isTweening` is settled before the call, so such a
    // restart is not undone.
    if (const Action done = onComplete; done && !isTweening)
        done();
}

void UnscaledParticleSystem::OnCreate() {
    ps = GetComponent<ParticleSystem>();
    if (Time::Scale() == 0)
        ps->Simulate(0, true);
}

void UnscaledParticleSystem::OnFrame() {
    if (Time::Scale() == 0)
        ps->Simulate(Time::UnscaledDelta());
}

void SetParticleSortingLayer::Set(const Ref<Renderer>& r) const {
    if (!r)
        return;
    r->SetSortingLayerName(sortingLayerName);
    r->sortingOrder = sortingOrder;
}

void SetParticleSortingLayer::OnStart() {
    myPs = GetComponentInChildren<ParticleSystem>();
    // The system found first gets the layer whatever the flags say. The flags only widen this to
    // the other renderers below.
    if (myPs)
        Set(myPs->GetComponent<ParticleRenderer>());
    for (const auto& renderer : GetComponentsInChildren<Renderer>())
        if (setAllChildRenderer || (setAllChildPs && renderer.As<ParticleRenderer>()))
            Set(renderer);
}

void SetParticleSortingLayer::OnFrame() {
    if (ignoreTimeScale && myPs)
        myPs->Simulate(Time::UnscaledDelta());
}

void StreamController::OnCreate() {
    GetComponent<ParticleSystem>()->lifetime = QelUILib::LerpResolution(maxStartLifeTime, minStartLifeTime);
}

} // namespace zorbel
