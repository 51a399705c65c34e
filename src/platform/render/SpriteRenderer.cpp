/*
 * Turns the component's settings into one call on the draw list, with the flips carried by the
 * matrix. Bounds uses the same matrix, so it follows the flipped picture.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Box.h"
#include "platform/render/DrawList.h"

namespace zorbel {
namespace {

// Negating a column mirrors that local axis before the owner's transform, so the picture turns
// over around its pivot and stays in place.
Mat4 Flipped(Mat4 matrix, bool flipX, bool flipY) {
    if (flipX)
        matrix[0] = -matrix[0];
    if (flipY)
        matrix[1] = -matrix[1];
    return matrix;
}

} // namespace

COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
    if (drawMode == SpriteDrawMode::Simple)
        return sprite.Bounds();
    // A pivot of (0.5, 0) and a size of 4 by 2 give x from -2 to 2 and y from 0 to 2.
    return {-sprite.Pivot().x * size.x, -sprite.Pivot().y * size.y, size.x, size.y};
}

Rect SpriteRenderer::Bounds() const {
    return Box::Around(LocalBounds(), Flipped(Owner().WorldMatrix(), flipX, flipY)).ToRect();
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite)
        return;
    constexpr float UNIT = 1 / ART_UNITS_PER_WORLD_UNIT;
    const Mat4 matrix = Flipped(Owner().WorldMatrix(), flipX, flipY);
    switch (drawMode) {
    case SpriteDrawMode::Simple: return list.AddSprite(sprite, matrix, color, material);
    case SpriteDrawMode::Sliced: return list.AddSliced(sprite, LocalBounds(), UNIT, matrix, color, material);
    case SpriteDrawMode::Tiled: return list.AddTiled(sprite, LocalBounds(), UNIT, matrix, color, material);
    }
}

} // namespace zorbel
