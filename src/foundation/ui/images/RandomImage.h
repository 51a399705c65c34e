#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// Shows another of its sprites each time it is enabled.
class RandomImage : public Component {
public:
    std::vector<Sprite> images;
    FIELDS(images)

    void SetNow();
    ACTIONS(SetNow)

private:
    void OnCreate() override { CheckTarget(); }
    void OnEnable() override { SetNow(); }
    bool CheckTarget();
};

/// Shows one of several objects each time it is enabled, and may stand in a different place too.
class ShowRandomHost : public Component {
public:
    /// By default its children.
    std::vector<Ref<SceneObject>> hosts;
    std::vector<Vec3> randomPositions;
    FIELDS(hosts, randomPositions)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
