/*
 * Draws the enabled skeleton of its object in world space, untinted.
 */
#include "platform/animation/SkeletonRenderer.h"

#include "platform/animation/Skeleton.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Appearance.h"

namespace zorbel {

COMPONENT(SkeletonRenderer);

void SkeletonRenderer::Draw(DrawList& list) {
    const auto skeleton = GetComponent<Skeleton>();
    if (!skeleton || !skeleton->IsEnabled())
        return;
    Mat4 matrix = Owner().WorldMatrix();
    const float unit = Appearance::ArtUnitWithin(Owner());
    // Only the first two columns are scaled, so the art's x and y axes change while its position
    // stays.
    matrix[0] *= unit;
    matrix[1] *= unit;
    skeleton->Draw(list, matrix, Color::White());
}

} // namespace zorbel
