#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Marks the two ends of the love tale's world for the camera.
class LoveTaleEndPositionCheckMark : public Component {
public:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    FIELDS(startPoint, endPoint)
};

} // namespace zorbel
