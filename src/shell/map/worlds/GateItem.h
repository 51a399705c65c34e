#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Animator;
class ParticleAttractorLinear;
class QelAudioSource;
class TemplateSpawner;

/// The gate at the top of a world. The one that closes the reachable map puts up a wall, which says what opens it.
class GateItem : public Component {
public:
    /// The index is the world's id less one.
    void SetMyIndex(int index);
    /// A mark of the wall's animation; 1 says that it has opened.
    void OpenGate(int animIndex);

private:
    void OnDisable() override;
    void SetClosedGateWall();
    void WriteOnWall(SceneObject& wall) const;
    Routine OpenGateWall(Ref<SceneObject> wall);
    Routine FinishOpening();

    int myIndex = 0;
    Action onUnlock;
    Ref<ParticleAttractorLinear> newRegionStars;
};

/// The show of a gate that opens: light gathers, the lock springs, and sparks follow.
class GateOpening : public Component {
public:
    static constexpr float OPEN_TIME = 2, LIGHT_MAGIC_TIME = 1.2f;

    Ref<TemplateSpawner> lightSpawner, childSpawner;
    Ref<QelAudioSource> unlock, opening;
    Ref<Animator> anim;
    FIELDS(lightSpawner, childSpawner, unlock, opening, anim)

private:
    void OnStart() override;
    Routine Open();
};

} // namespace zorbel
