/*
 * Settles at the start of a drag whether it belongs to this view or to `Parent`, and sends the
 * later events of that drag the same way. A drag kept here is also timed and measured, and may end
 * as a swipe.
 */
#include "foundation/ui/scroll/QelScrollRect.h"

#include "platform/scene/RectTransform.h"

namespace zorbel {

COMPONENT(QelScrollRect);

void QelScrollRect::UpdateContentRectPosition() {
    contentStartPosition = content->AnchoredPosition();
}

void QelScrollRect::OnPotentialDrag(const PointerEvent& event) {
    if (!IsEnabled())
        return;
    // The direction is not known yet, so both views prepare for the drag.
    if (Parent)
        Parent->OnPotentialDrag(event);
    ScrollView::OnPotentialDrag(event);
}

void QelScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsEnabled())
        return;
    pointerDownPos = event.position;
    // Taken as the drag begins, so time spent holding still before it does not count towards
    // `timeTreshold`.
    pointerDownTime = Time::Real();
    const Vec2 moved = glm::abs(event.delta);
    // In a view that only scrolls vertically, a first move of (8, 3) goes to the parent; a tie
    // such as (5, 5) stays here.
    routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
    if (RouteToParent()) {
        Parent->OnBeginDrag(event);
        return;
    }
    ScrollView::OnBeginDrag(event);
    onBeginDrag.Raise(event);
}

void QelScrollRect::OnDrag(const PointerEvent& event) {
    if (!IsEnabled())
        return;
    RouteToParent() ? Parent->OnDrag(event) : ScrollView::OnDrag(event);
    onDrag.Raise(event);
}

void QelScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!IsEnabled())
        return;
    if (RouteToParent()) {
        Parent->OnEndDrag(event);
        // Reset only after the parent has heard of the end, since `RouteToParent` reads it.
        routeToParent = false;
        return;
    }
    ScrollView::OnEndDrag(event);
    CheckSwipe(event.position);
    onEndDrag.Raise(event);
}

void QelScrollRect::CheckSwipe(Vec2 pointerUpPos) {
    const Vec2 moved = pointerUpPos - pointerDownPos;
    const Vec2 distance = glm::abs(moved);
    if (!swipe || Time::Real() - pointerDownTime > timeTreshold || std::max(distance.x, distance.y) < minSwipeThreshold)
        return;
    // A drag of (80, 20) raises `Left`; equal distances count as vertical.
    if (distance.x > distance.y)
        onSwipe.Raise(moved.x >= 0 ? SwipeDirection::Left : SwipeDirection::Right);
    else
        onSwipe.Raise(moved.y >= 0 ? SwipeDirection::Down : SwipeDirection::Up);
}

} // namespace zorbel
