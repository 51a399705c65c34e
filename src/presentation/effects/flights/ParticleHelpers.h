#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <string>

namespace zorbel {

class ParticleSystem;
class Renderer;

/// Pulls the particles of its object into a target, ever faster during the first second.
class TweenParticle : public Component {
public:
    MaybeRef<SceneObject> target;
    float duration = 5;
    FIELDS(target, duration)

    Action onComplete;

    void Tween(float seconds, const Ref<SceneObject>& goal, Action whenDone);
    /// Starts the pull again, as each activation does.
    void Tween();

private:
    void OnEnable() override { Tween(); }
    void OnStart() override;
    void OnFrame() override;

    Ref<ParticleSystem> ps;
    double startTime = 0;
    bool isTweening = false;
};

/// Keeps the particles of its object going while the game's time stands still.
class UnscaledParticleSystem : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<ParticleSystem> ps;
};

/// Puts an effect on a sorting layer when it starts, and can run it in real time.
class SetParticleSortingLayer : public Component {
public:
    std::string sortingLayerName = "ParticleEffects";
    int sortingOrder = 1;
    bool setAllChildRenderer = true;
    bool setAllChildPs = false;
    bool ignoreTimeScale = false;
    FIELDS(sortingLayerName, sortingOrder, setAllChildRenderer, setAllChildPs, ignoreTimeScale)

    /// Particles on a canvas have no renderer, and an empty one is skipped.
    void Set(const Ref<Renderer>& r) const;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<ParticleSystem> myPs;
};

/// Fits the reach of a stream of particles to the shape of the screen.
class StreamController : public Component {
public:
    /// The particles' lifetime on a 4:3 screen, and on a 16:9 one.
    float maxStartLifeTime = 0;
    float minStartLifeTime = 0;
    FIELDS(maxStartLifeTime, minStartLifeTime)

private:
    void OnCreate() override;
};

} // namespace zorbel
