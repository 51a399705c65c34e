#pragma once

#include "platform/scene/ComponentType.h"
#include "presentation/effects/SelfDestroy.h"

#include <vector>

namespace zorbel {

/// Places short-lived copies of effects at a set of points. Copies that only hide at their end are shown again by the
/// next spawn.
class TemplateSpawner : public Component {
public:
    MEMBER_ENUM(SpawnType, ALL, ANY);
    using Objects = std::vector<Ref<SceneObject>>;

    Objects templateToSpawn;
    SpawnType spawnType = SpawnType::ALL;
    /// None means the spawner itself.
    Objects spawnPositions;
    float maxLife = 5;
    SelfDestroy::KillType killType = SelfDestroy::KillType::DESTROY;
    bool autoSpawnStopWithEnable = false;
    /// Removes the spawner when the player has switched animations off.
    bool destroyFromSetting = false;
    FIELDS(templateToSpawn, spawnType, spawnPositions, maxLife, killType, autoSpawnStopWithEnable, destroyFromSetting)

    /// The copies of the last spawn.
    Objects myObjs;

    void Spawn();
    void Stop();
    void Clear();
    ACTIONS(Spawn, Stop, Clear)

    /// Every template at every point, template by template.
    static Objects SpawnTemplates(const Objects& templates, const Objects& points, SelfDestroy::KillType killType,
                                  float maxLife);
    static Ref<SceneObject> SpawnTemplate(const Ref<SceneObject>& original, const Ref<SceneObject>& point,
                                          SelfDestroy::KillType killType, float maxLife);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool ShowAgain();

    bool removed = false;
};

} // namespace zorbel
