#pragma once

#include "platform/render/Box.h"
#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"

#include <span>
#include <vector>

namespace zorbel {

/// The region that a draw list may draw in: the view, cut down by nested convex shapes. Triangles are cut to it on the
/// processor, which keeps them in their batch and spares the device the hidden pixels.
class ClipStack {
public:
    void Reset(const Rect& view);
    /// `mask` may be empty.
    void Push(const Rect& rect, const Mat4& matrix, float cornerRadius, const Sprite& mask);
    void Pop();

    bool MayShow(const Box& box) const { return Bounds().Overlaps(box); }
    /// What `MayShow` tests a box against.
    const Box& Bounds() const { return levels.back().bounds; }
    /// Whether the box lies wholly inside the clip's bounds, clear of their edges, so that every part of what it holds
    /// passes `MayShow`.
    bool Holds(const Box& box) const {
        const Box& bounds = levels.back().bounds;
        return bounds.min.x < box.min.x && box.max.x < bounds.max.x && bounds.min.y < box.min.y &&
               box.max.y < bounds.max.y;
    }
    bool Cuts(const Box& box) const;
    /// What is left of a triangle, as a convex polygon; valid until the next call.
    std::span<const DeviceVertex> Cut(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c);

    const Sprite& Mask() const { return levels.back().mask; }
    Vec2 MaskUv(Vec2 worldPoint) const;

private:
    /// The points whose `Depth` is not negative.
    struct HalfPlane {
        Vec2 point, inward;
        float Depth(Vec2 other) const { return glm::dot(other - point, inward); }
    };

    struct Level {
        Box bounds;
        std::size_t edgeCount = 0;
        Sprite mask;
        Vec2 maskOrigin{0, 0};
        glm::mat2 worldToMask{1};
    };

    void AddEdges(std::span<const Vec2> outline, bool anticlockwise);

    std::vector<Level> levels;
    std::vector<HalfPlane> edges;
    std::vector<DeviceVertex> polygon, remainder;
};

} // namespace zorbel
