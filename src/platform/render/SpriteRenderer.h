#pragma once

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace zorbel {

ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// Draws a sprite in the world with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    Material material;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The area that a sliced or tiled sprite covers, in world units.
    Vec2 size{1, 1};
    FIELDS(sprite, color, material, flipX, flipY, drawMode, size)

    Rect LocalBounds() const;
    /// The upright rectangle around it in world coordinates.
    Rect Bounds() const;

    void Draw(DrawList& list) override;
};

} // namespace zorbel
