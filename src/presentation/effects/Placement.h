#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class SpriteRenderer;

/// Lifts its renderer among the interface.
class SetLayerOrder : public Component {
private:
    void OnStart() override;
};

/// Moves the sprites on and below its object to a sorting layer.
class SetSpriterSortingLayer : public Component {
public:
    std::string sortingLayer = "Animals";
    /// Has it done in the next frame.
    bool updateNow = false;
    FIELDS(sortingLayer, updateNow)

    void Set();

private:
    void OnFrame() override;
};

/// Notes a scale for whoever lays the object out; the game does not read it.
class SetScale : public Component {
public:
    float scale = 1;
    FIELDS(scale)
};

/// Brings its object to the main camera's height at each activation.
class SetPosToCamera : public Component {
public:
    void FollowY(const SceneObject& dest);

private:
    void OnEnable() override;
};

/// Collects the sprite renderers of its object when it starts.
class SpriteSOToZ : public Component {
public:
    bool updateInChildren = false;
    FIELDS(updateInChildren)

    std::vector<Ref<SpriteRenderer>> spriteRenderers;

private:
    void OnStart() override;
};

} // namespace zorbel
