/*
 * Turns the gap between a target and the viewport into a normalised scroll position. Both points
 * pass through world space into the scroll view's own space, so they can be subtracted even under
 * different parents.
 */
#include "foundation/ui/scroll/ScrollRectHelper.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace zorbel {

Vec2 ScrollRectHelper::GetScrollRectNormalizePosition(ScrollView& scrollRect, const RectTransform& scrollRectTransform,
                                                      const RectTransform& content, const RectTransform& viewPort,
                                                      const RectTransform& target, bool center) {
    Vec2 position = scrollRect.NormalizedPosition();
    const Vec2 distance = GetWorldPointInWidget(scrollRectTransform, GetWidgetWorldPoint(viewPort, center)) -
                          GetWorldPointInWidget(scrollRectTransform, GetWidgetWorldPoint(target, center));
    const Vec2 range = content.Size() - scrollRectTransform.Size();
    const bool scrolls[] = {scrollRect.horizontal, scrollRect.vertical};
    for (const int axis : {0, 1}) {
        // With a vertical gap of 300, content of 1600 and a view of 600, position 1 becomes 1 -
        // 300 / 1000 = 0.7. An axis that does not scroll counts a gap of 0.
        float wanted = position[axis] - (scrolls[axis] ? distance[axis] : 0) / range[axis];
        if (scrollRect.movement != ScrollMovement::Unrestricted)
            wanted = Clamp01(wanted);
        // Content as large as the view makes the range 0; a result that is not finite leaves the
        // axis as it was.
        if (std::isfinite(wanted))
            position[axis] = wanted;
    }
    return position;
}

Vec3 ScrollRectHelper::GetWidgetWorldPoint(const RectTransform& target, bool center) {
    // This point is in the parent's space, so without a parent it already is a world point.
    const Vec3 point = target.Owner().LocalPosition() + Vec3(center ? target.LocalRect().Center() : Vec2(0), 0);
    const auto parent = target.Owner().Parent();
    return parent ? parent->LocalToWorld(point) : point;
}

Vec3 ScrollRectHelper::GetWorldPointInWidget(const RectTransform& target, Vec3 worldPoint) {
    return target.Owner().WorldToLocal(worldPoint);
}

} // namespace zorbel
