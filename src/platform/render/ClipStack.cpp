/*
 * Keeps nested clip regions and cuts triangles to the innermost. Each level has a bounding box for
 * quick rejection, while the exact shape is a list of half planes shared by all levels, of which
 * each level records how many apply to it. `Push` narrows a copy of the level around it and `Pop`
 * restores the former state. `Reset` has to come first, since the other calls read the last level.
 */
#include "platform/render/ClipStack.h"

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

constexpr int SEGMENTS_PER_CORNER = 8;

std::vector<Vec2> Outline(const Rect& rect, float cornerRadius) {
    // Corners cannot exceed half of the shorter side: a 10 by 4 rectangle asked for radius 5 gets
    // 2. The centres of the arcs are the corners of the rectangle shrunk by the radius.
    const float radius = std::clamp(cornerRadius, 0.f, std::min(rect.width, rect.height) / 2);
    const auto centres = Corners({rect.x + radius, rect.y + radius, rect.width - 2 * radius, rect.height - 2 * radius});
    if (radius == 0)
        return {centres.begin(), centres.end()};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included, nine points a corner, so the straight sides arise
        // between one arc's last point and the next one's first.
        for (int step = 0; step <= SEGMENTS_PER_CORNER; ++step) {
            // Counted in quarter turns from the right. The bottom left corner comes first and runs
            // from 2 to 3, which is 180 to 270 degrees.
            const float quarters = 2 + corner + static_cast<float>(step) / SEGMENTS_PER_CORNER;
            const float angle = quarters * PI / 2;
            outline.push_back(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

DeviceVertex Between(const DeviceVertex& from, const DeviceVertex& to, float t) {
    DeviceVertex vertex = from;
    vertex.position += (to.position - from.position) * t;
    vertex.uv += (to.uv - from.uv) * t;
    vertex.secondUv += (to.secondUv - from.secondUv) * t;
    for (std::size_t i = 0; i < vertex.color.size(); ++i)
        vertex.color[i] = UnitToByte((from.color[i] + (to.color[i] - from.color[i]) * t) / 255);
    return vertex;
}

} // namespace

void ClipStack::Reset(const Rect& view) {
    edges.clear();
    levels.assign(1, {});
    levels.back().bounds = Box::Around(view, Mat4(1));
}

void ClipStack::Push(const Rect& rect, const Mat4& matrix, float cornerRadius, const Sprite& mask) {
    // The copy hands down the outer bounds and mask; a mask given here replaces the outer one, and
    // an empty one leaves it in force.
    Level level = levels.back();
    const Box box = Box::Around(rect, matrix);
    const glm::mat2 axes(Vec2(matrix[0]) * rect.width, Vec2(matrix[1]) * rect.height);
    // The signed area of the transformed rectangle. It is negative when the matrix mirrors, which
    // makes the outline run clockwise, and zero when nothing can be seen and `axes` has no
    // inverse.
    const float area = glm::determinant(axes);
    if (rect.width > 0 && rect.height > 0 && area != 0 && MayShow(box)) {
        level.bounds = {glm::max(level.bounds.min, box.min), glm::min(level.bounds.max, box.max)};
        std::vector<Vec2> outline = Outline(rect, cornerRadius);
        for (Vec2& point : outline)
            point = Project(matrix, point);
        AddEdges(outline, area > 0);
        if (mask) {
            level.mask = mask;
            level.maskOrigin = Project(matrix, {rect.x, rect.y});
            // Takes an offset from the rectangle's first corner to 0..1 along its sides.
            level.worldToMask = glm::inverse(axes);
        }
    } else {
        // The default box overlaps nothing, so this level and those pushed inside it show nothing.
        // It is still pushed, so that each `Pop` finds its level.
        level.bounds = {};
    }
    level.edgeCount = edges.size();
    levels.push_back(std::move(level));
}

void ClipStack::AddEdges(std::span<const Vec2> outline, bool anticlockwise) {
    // Where two rounded corners meet there is an edge of no length, whose direction is only rounding error.
    const float shortest = glm::distance(outline.front(), outline[outline.size() / 2]) / 10'000;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
        // Turning an anticlockwise edge by 90 degrees to the left points inward: a bottom side
        // along (1, 0) gives (0, 1). The normal keeps the edge's length, so `Depth` is no true
        // distance and serves only for signs and ratios.
        if (glm::length(along) > shortest)
            edges.push_back({outline[i], Vec2(-along.y, along.x) * (anticlockwise ? 1.f : -1.f)});
    }
}

void ClipStack::Pop() {
    // The level made by `Reset` stays, so surplus calls do no harm.
    if (levels.size() > 1)
        levels.pop_back();
    edges.resize(levels.back().edgeCount);
}

bool ClipStack::Cuts(const Box& box) const {
    return std::ranges::any_of(edges, [&](const HalfPlane& edge) {
        // The corner of the box that lies furthest out for this edge. If even that is inside, so
        // is the whole box.
        const Vec2 outermost(edge.inward.x > 0 ? box.min.x : box.max.x, edge.inward.y > 0 ? box.min.y : box.max.y);
        return edge.Depth(outermost) < 0;
    });
}

std::span<const DeviceVertex> ClipStack::Cut(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    polygon = {a, b, c};
    // Each half plane trims what the one before it left. Once nothing is left, the remaining
    // passes do nothing and the result is empty.
    for (const HalfPlane& edge : edges) {
        remainder.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const DeviceVertex& from = polygon[i];
            const DeviceVertex& to = polygon[(i + 1) % polygon.size()];
            // The depths change evenly along a side, so they give the crossing: 3 at the inner end
            // and -1 at the outer put it 3 / (3 + 1) = 0.75 of the way out.
            const float fromDepth = edge.Depth(from.position);
            const float toDepth = edge.Depth(to.position);
            if (fromDepth >= 0)
                remainder.push_back(from);
            // Always measured from the inner end, so that two triangles cut their shared side at the same point.
            if (fromDepth >= 0 && toDepth < 0)
                remainder.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
            else if (fromDepth < 0 && toDepth >= 0)
                remainder.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
        }
        polygon.swap(remainder);
    }
    return polygon;
}

Vec2 ClipStack::MaskUv(Vec2 worldPoint) const {
    const Level& level = levels.back();
    // The middle of the masked rectangle becomes (0.5, 0.5) before the sprite maps it to its own
    // coordinates.
    return level.mask.Uv(level.worldToMask * (worldPoint - level.maskOrigin));
}

} // namespace zorbel
