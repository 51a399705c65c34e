#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

// The map designers' helpers. The game has no edit mode of its own: a scene is always playing, so what these would do
// only while editing is offered as actions that a designer calls once on a scene being made.

/// Turns the map's background images into sprite objects "WorldSprite01", "WorldSprite02" and on, in their places.
class EditorSpawnSprites : public Component {
public:
    MaybeRef<SceneObject> parent;
    /// Removes the images, and then this component, instead of hiding them.
    bool CLEAN = false;
    FIELDS(parent, CLEAN)

    void SpawnSprites();
    ACTIONS(SpawnSprites)
};

/// Lines the children "WorldSprite1", "WorldSprite2" and on up the map, and gives them their pictures in turn.
class FixAllYPosition : public Component {
public:
    static constexpr float YSTART = 0;
    /// The height of one background picture, in world units.
    static constexpr float STEP = 7.68f;

    std::vector<Sprite> toSet;
    FIELDS(toSet)

    void SetY();
    void SetSprites();
    ACTIONS(SetY, SetSprites)
};

/// Hides its canvas group while a scene is edited; in play it is always shown.
class HideInEditor : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

class EditoErrorCheck : public Component {};
class EditorLoader : public Component {};
class EditoValidateLevelDuplicates : public Component {};
class Edito_MapSceneController : public Component {};
class SpriteLoaderEditor : public Component {};

} // namespace zorbel
