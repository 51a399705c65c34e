#include "platform/animation/BoneFollower.h"

#include "platform/animation/Skeleton.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(BoneFollower);

void BoneFollower::Follow() {
    if (!skeleton)
        skeleton = GetComponentInParent<Skeleton>();
    const std::optional<Mat4> matrix = skeleton ? skeleton->BoneMatrix(bone) : std::nullopt;
    if (!matrix)
        return;
    Owner().SetPosition(Vec3(Vec2((*matrix)[3]), Owner().Position().z));
    if (followRotation) // The bone's up axis, which a mirror leaves pointing up.
        Owner().SetAngle(std::atan2(-(*matrix)[1].x, (*matrix)[1].y) * RAD_TO_DEG);
}

} // namespace zorbel
