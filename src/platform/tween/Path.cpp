/*
 * Flattens curves and lines into samples, each stored with its distance from the start, so a share
 * of the length can be turned into a point. The builders feed `Add` and `AddCubic`, which keep
 * `samples` and `distances` equally long and the distances strictly rising. `PointAt` and
 * `DirectionAt` then look up the span through `SpanAt`.
 */
#include "platform/tween/Path.h"

#include <algorithm>

namespace zorbel {

namespace {

constexpr int SAMPLES_PER_SEGMENT = 32;

} // namespace

Path Path::Bezier(std::span<const Vec3> points) {
    Path path;
    // Points left over after the last full group of four are ignored.
    for (size_t i = 0; i + 3 < points.size(); i += 4) {
        path.Add(points[i]);
        // Later segments add only their end as a waypoint, so eight points give three waypoints.
        if (i == 0)
            path.waypointDistances.push_back(0);
        path.AddCubic(points[i], points[i + 2], points[i + 1], points[i + 3]);
    }
    return path;
}

Path Path::Spline(std::span<const Vec3> points, bool closed) {
    if (points.size() < 3)
        return Straight(points, closed);
    const int count = static_cast<int>(points.size());
    // A closed path wraps round at its ends, while an open one repeats its end point as the
    // missing neighbour.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path = Straight(points.first(1));
    // The controls lie a sixth of the way between the neighbours. For open points at 0, 6 and 12
    // the first segment has controls 0 + 6 / 6 = 1 and 6 - 12 / 6 = 4.
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        path.AddCubic(at(i), at(i) + (at(i + 1) - at(i - 1)) / 6.f, at(i + 1) - (at(i + 2) - at(i)) / 6.f, at(i + 1));
    return path;
}

Path Path::Straight(std::span<const Vec3> points, bool closed) {
    Path path;
    // A closed path visits its first point again, so three points give four waypoints.
    const size_t count = points.size() + (closed && !points.empty() ? 1 : 0);
    for (size_t i = 0; i < count; ++i) {
        path.Add(points[i % points.size()]);
        path.waypointDistances.push_back(path.Length());
    }
    return path;
}

Vec3 Path::PointAt(float share) const {
    if (samples.empty())
        return Vec3(0);
    // At 1 the last sample is returned as it is, free of rounding.
    if (samples.size() == 1 || share == 1)
        return samples.back();
    const float distance = share * Length();
    const size_t i = SpanAt(distance);
    return samples[i] + (samples[i + 1] - samples[i]) * ((distance - distances[i]) / (distances[i + 1] - distances[i]));
}

Vec3 Path::DirectionAt(float share) const {
    if (samples.size() < 2)
        return Vec3(0);
    const size_t i = SpanAt(share * Length());
    return glm::normalize(samples[i + 1] - samples[i]);
}

void Path::Add(Vec3 point) {
    const float distance = samples.empty() ? 0 : Length() + glm::distance(samples.back(), point);
    // No span has zero length, so that each can be divided by.
    if (!samples.empty() && distance <= Length()) {
        // The newer point replaces the old, so the path still ends exactly where it was told to.
        samples.back() = point;
        return;
    }
    samples.push_back(point);
    distances.push_back(distance);
}

void Path::AddCubic(Vec3 start, Vec3 startControl, Vec3 endControl, Vec3 end) {
    // Begins at 1 because the caller has already added the start.
    for (int i = 1; i < SAMPLES_PER_SEGMENT; ++i) {
        const float t = static_cast<float>(i) / SAMPLES_PER_SEGMENT;
        const float u = 1 - t;
        Add(start + 3 * u * u * t * (startControl - start) + 3 * u * t * t * (endControl - start) +
            t * t * t * (end - start));
    }
    Add(end);
    waypointDistances.push_back(Length());
}

size_t Path::SpanAt(float distance) const {
    // The first and last distances are left out, so the result and its successor are both valid
    // indices, given two samples. With distances 0, 2 and 5, a distance of -1 gives span 0 and 7
    // gives span 1.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    return static_cast<size_t>(next - distances.begin()) - 1;
}

} // namespace zorbel
