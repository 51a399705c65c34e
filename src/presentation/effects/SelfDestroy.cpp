/*
 * Ends its object's life after a delay, by destroying or deactivating it. Initialize only stores
 * the settings; Kickoff starts the countdown, from OnStart the first time and from OnEnable at
 * later activations.
 */
#include "presentation/effects/SelfDestroy.h"

#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(SelfDestroy);

namespace {

constexpr float LEFT_EFFECT_LIFE = 3;

} // namespace

void SelfDestroy::Initialize(float seconds, KillType type) {
    life = seconds;
    killType = type;
}

void SelfDestroy::Kickoff() {
    if (killType == KillType::DEACTIVATE)
        CallAfter(life, [this] { DeActivateMe(); });
    else
        Destroy(Owner(), life);
}

void SelfDestroy::LeaveBehind(const Ref<SceneObject>& effect, Vec3 position) {
    if (effect)
        Instantiate(effect, position)->AddComponent<SelfDestroy>()->Initialize(LEFT_EFFECT_LIFE, KillType::DESTROY);
}

void SelfDestroy::OnStart() {
    isStarted = true;
    Kickoff();
}

void SelfDestroy::OnEnable() {
    // Before the start this does nothing, so the first activation does not count down twice.
    if (isStarted)
        Kickoff();
}

} // namespace zorbel
