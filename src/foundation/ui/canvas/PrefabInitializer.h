#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// Makes templates as children of its object when it is created.
class PrefabInitializer : public Component {
public:
    std::vector<Ref<SceneObject>> prefabsToInit;
    FIELDS(prefabsToInit)

    /// The copy stands at its parent's origin, and its active objects take the parent's layer.
    static Ref<SceneObject> SpawnPrefab(Ref<SceneObject> prefabToSpawn, Ref<SceneObject> parent);

private:
    void OnCreate() override;
};

} // namespace zorbel
