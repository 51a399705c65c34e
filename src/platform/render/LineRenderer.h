#pragma once

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <span>
#include <vector>

namespace zorbel {

/// A band along a row of points, whose width and colour change evenly from its start to its end. The sprite is
/// stretched along it, its left edge at the start; without one the band is plain colour.
class RibbonRenderer : public Renderer {
public:
    Sprite sprite;
    Material material;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    FIELDS(sprite, material, startWidth, endWidth, startColor, endColor)

protected:
    void DrawRibbon(DrawList& list, std::span<const Vec2> worldPoints) const;
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    FIELDS(positions, useWorldSpace)

    void Draw(DrawList& list) override;
};

} // namespace zorbel
