/*
 * Passes a canvas draw on to the skeleton of the same object, and draws nothing if that is absent
 * or disabled.
 */
#include "platform/animation/SkeletonGraphic.h"

#include "platform/animation/Skeleton.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Draw(DrawList& list, const Mat4& matrix, Color tint) {
    if (const auto skeleton = GetComponent<Skeleton>(); skeleton && skeleton->IsEnabled())
        skeleton->Draw(list, matrix, tint);
}

} // namespace zorbel
