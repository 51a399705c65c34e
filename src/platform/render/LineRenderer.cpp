/*
 * Builds a ribbon of quads along a row of points. `Draw` brings the points into world space and
 * hands them to `DrawRibbon`, which measures the whole length first, because width, colour and
 * texture follow the share of it travelled. `Sideways` gives the offset from each point to the
 * ribbon's edge.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/DrawList.h"

namespace zorbel {
namespace {

/// How much wider than the ribbon a sharp bend may make it.
constexpr float LONGEST_MITRE = 1.5f;

/// From a point of the way to the left edge of a ribbon two units wide.
Vec2 Sideways(std::span<const Vec2> points, std::size_t i) {
    const Vec2 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2(0);
    const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    // Dividing by the cosine of half the bend keeps the band's width even through it: a right
    // angle gives 1 / 0.71, or 1.41 times the offset. Sharper bends stop at 1.5 times.
    return Vec2(-along.y, along.x) / std::max({Dot(along, in), Dot(along, out), 1 / LONGEST_MITRE});
}

} // namespace

COMPONENT(RibbonRenderer);
COMPONENT(LineRenderer);

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Vec2> worldPoints) const {
    float length = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i)
        length += Distance(worldPoints[i - 1], worldPoints[i]);
    // No points, a single one or coinciding ones end here, before point 0 is read and `length`
    // divides.
    if (length == 0)
        return;

    const auto edgesAt = [&](std::size_t i, float t) {
        const Vec2 side = Sideways(worldPoints, i) * Lerp(startWidth, endWidth, t) / 2.f;
        const Color color = Lerp(startColor, endColor, t);
        return std::pair(Vertex{worldPoints[i] - side, sprite.Uv({t, 0}), color},
                         Vertex{worldPoints[i] + side, sprite.Uv({t, 1}), color});
    };
    std::vector<Vertex> quads;
    float travelled = 0;
    auto from = edgesAt(0, 0);
    for (std::size_t i = 1; i < worldPoints.size(); ++i) {
        travelled += Distance(worldPoints[i - 1], worldPoints[i]);
        const auto to = edgesAt(i, travelled / length);
        // The corners go round the quad, and neighbours share an edge, so no gap opens.
        quads.insert(quads.end(), {from.first, to.first, to.second, from.second});
        from = to;
    }
    list.AddQuads(sprite.GetTexture(), quads, Mat4(1), material);
}

void LineRenderer::Draw(DrawList& list) {
    std::vector<Vec2> points;
    for (Vec3 position : positions)
        points.emplace_back(useWorldSpace ? position : Owner().LocalToWorld(position));
    DrawRibbon(list, points);
}

} // namespace zorbel
