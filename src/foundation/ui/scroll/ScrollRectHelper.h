#pragma once

#include "platform/core/Math.h"

namespace zorbel {

class RectTransform;
class ScrollView;

/// Works out how far to scroll to bring something into view.
class ScrollRectHelper {
public:
    /// The normalised position at which the target's pivot, or its centre, meets that of the viewport.
    static Vec2 GetScrollRectNormalizePosition(ScrollView& scrollRect, const RectTransform& scrollRectTransform,
                                               const RectTransform& content, const RectTransform& viewPort,
                                               const RectTransform& target, bool center);
    static Vec3 GetWidgetWorldPoint(const RectTransform& target, bool center);
    static Vec3 GetWorldPointInWidget(const RectTransform& target, Vec3 worldPoint);
};

} // namespace zorbel
