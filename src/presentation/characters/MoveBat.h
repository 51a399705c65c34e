#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// Flies an object round and round a path that is marked out by objects.
class MoveBat : public Component {
public:
    /// The first point; its active descendants are the others.
    Ref<SceneObject> parentPath;
    Ref<SceneObject> movingObject;
    FIELDS(parentPath, movingObject)

private:
    void OnEnable() override;
    void OnStart() override;
    void AddPoints(const SceneObject& marker);

    std::vector<Vec3> pathPoints;
};

} // namespace zorbel
