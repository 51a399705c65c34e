#pragma once

#include "foundation/QelSingleton.h"
#include "platform/scene/IdleSearch.h"
#include "platform/tween/Curve.h"

#include <vector>

namespace zorbel {

/// Makes the bursts of the level's bubbles. All but the bomb's are pooled, so their templates start inactive and
/// deactivate themselves when they are over.
class BubblePfxSpawner : public QelSingletonScene<BubblePfxSpawner> {
public:
    Ref<SceneObject> bubbleBurstParticle;
    /// Both by colour index. An index beyond them takes the last entry.
    std::vector<Color> bubbleBurstColors;
    std::vector<Gradient> bubbleBurstGradient;
    Ref<SceneObject> bombBurstParticle, rotorBurstParticle, meteorBurstParticle, rocketBurstParticle;
    FIELDS(bubbleBurstParticle, bubbleBurstColors, bubbleBurstGradient, bombBurstParticle, rotorBurstParticle,
           meteorBurstParticle, rocketBurstParticle)

    void SpawnColoredParticleEffect(int index, Vec3 spawnPosition);
    Ref<SceneObject> GetBubbleBurstParticle(Vec3 spawnPosition);
    Ref<SceneObject> SpawnBombParticleEffect(Vec3 spawnPosition);
    void ShowRotorBubbleDestory(Vec3 spawnPosition);
    void ShowMeteorBubbleDestory(Vec3 spawnPosition);
    void ShowRocketBubbleDestory(Vec3 spawnPosition);

private:
    struct Pool {
        std::vector<Ref<SceneObject>> bursts;
        IdleSearch idle;
    };

    void OnStart() override;
    Ref<SceneObject> Show(Pool& pool, const Ref<SceneObject>& original, Vec3 position);
    Ref<SceneObject> Make(const Ref<SceneObject>& original, Vec3 position);

    Pool bubbleBurstParticleList, rotorBubbleEffect, meteorBurstParticleList, rocketBurstParticleList;
};

} // namespace zorbel
