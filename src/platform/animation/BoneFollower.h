#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;

/// Keeps its object on a bone of a skeleton while it is enabled. The object's depth is left alone.
class BoneFollower : public Component {
public:
    /// The nearest one among the parents when empty.
    MaybeRef<Skeleton> skeleton;
    std::string bone;
    bool followRotation = false;
    FIELDS(skeleton, bone, followRotation)

    /// Moves to the bone now. The bone is found by name each time, so new skeleton data needs nothing more.
    void Follow();

private:
    void OnEnable() override { Follow(); }
    void OnAfterFrame() override { Follow(); }
};

} // namespace zorbel
