/*
 * Ages the points of the way after each frame, drops those too old from the back and adds new ones
 * in front, for Draw to join into a ribbon.
 */
#include "platform/render/TrailRenderer.h"

namespace zorbel {

// Late, so that it sees where other components' after-frame steps have put the object.
COMPONENT_ORDERED(TrailRenderer, 1000);

void TrailRenderer::OnAfterFrame() {
    for (Point& point : points)
        point.age += Time::Delta();
    while (!points.empty() && points.back().age > time)
        points.pop_back();
    const Vec2 position(Owner().Position());
    if (emitting && (points.empty() || Distance(points.front().position, position) >= minVertexDistance))
        points.push_front({position, 0});
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Vec2> way;
    const Vec2 head(Owner().Position());
    // The object may have moved less than the minimum distance since the newest point, so its
    // present place keeps the ribbon attached.
    if (emitting && !points.empty() && points.front().position != head)
        way.push_back(head);
    for (const Point& point : points)
        way.push_back(point.position);
    DrawRibbon(list, way);
}

} // namespace zorbel
