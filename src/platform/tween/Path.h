#pragma once

#include "platform/core/Math.h"

#include <span>
#include <vector>

namespace zorbel {

/// A line through space, measured so that it can be travelled at an even speed.
class Path {
public:
    Path() = default;
    /// Cubic Bézier segments, four points each: start, the end's control, the start's control, end.
    static Path Bezier(std::span<const Vec3> points);
    /// A smooth line through every point.
    static Path Spline(std::span<const Vec3> points, bool closed = false);
    static Path Straight(std::span<const Vec3> points, bool closed = false);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// The point at a share of the length. Outside 0 to 1 the path goes on straight, for eases that overshoot.
    Vec3 PointAt(float share) const;
    Vec3 DirectionAt(float share) const;
    /// How far along the path each of the given points lies (for a Bézier path: the ends of its segments).
    const std::vector<float>& WaypointDistances() const { return waypointDistances; }

private:
    void Add(Vec3 point);
    void AddCubic(Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end);
    size_t SpanAt(float distance) const;

    std::vector<Vec3> samples;
    std::vector<float> distances;
    std::vector<float> waypointDistances;
};

} // namespace zorbel
