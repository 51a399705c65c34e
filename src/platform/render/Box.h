#pragma once

#include "platform/core/Math.h"

#include <array>
#include <limits>

namespace zorbel {

/// Where a matrix takes a point of the plane, seen from the front.
inline Vec2 Project(const Mat4& matrix, Vec2 point) {
    return {matrix[0].x * point.x + matrix[1].x * point.y + matrix[3].x,
            matrix[0].y * point.x + matrix[1].y * point.y + matrix[3].y};
}

/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {Vec2(rect.x, rect.y), Vec2(right, rect.y), Vec2(right, top), Vec2(rect.x, top)};
}

/// An upright rectangle that grows around the points it is given. It starts with none and then overlaps nothing.
struct Box {
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};

    static Box Around(const Rect& rect, const Mat4& matrix) {
        Box box;
        for (Vec2 corner : Corners(rect))
            box.Include(Project(matrix, corner));
        return box;
    }

    void Include(Vec2 point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// Whether the other lies wholly inside it; false for a box with a side that is not a number.
    bool Holds(const Box& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
    Rect ToRect() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

} // namespace zorbel
