#pragma once

#include "platform/animation/Clip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace zorbel {

class SceneObject;

/// Writes an animator's clips to scene objects. It remembers what each property was before it was animated, and takes
/// a value that someone else has written meanwhile as the new set-up value.
class ObjectPose {
public:
    /// Empty when a track's target names nothing at or below `root`.
    static Ref<SceneObject> FindTarget(SceneObject& root, const std::string& target);

    /// What the last clip moved and this one does not returns to its set-up value.
    void Bind(SceneObject& root, const Clip& clip);
    /// `blend` runs from 0, the pose at the time of `Bind`, to 1.
    void Apply(float progress, float blend);

private:
    /// One animated property of one object.
    struct Slot {
        Ref<SceneObject> object;
        Channel channel;
        std::vector<const Track*> tracks = {};
        bool captured = false;
        float rest = 0, written = 0;
        /// The clip's contribution now, and when the clip was bound.
        float value = 0, valueBefore = 0;
        Sprite restSprite = {};
    };

    static void ApplyNumber(Slot& slot, float progress, float blend);
    static void ApplySprite(Slot& slot, float progress);

    std::vector<Slot> slots;
};

} // namespace zorbel
