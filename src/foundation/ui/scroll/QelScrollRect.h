#pragma once

#include "platform/ui/ScrollView.h"

namespace zorbel {

using CustomIntEvent = ActionList<int>;
using CustomDoubleIntEvent = ActionList<int, int>;
using CustomIntFloatEvent = ActionList<int, float>;
using CustomPointerDataEvent = ActionList<const PointerEvent&>;

/// A scroll view that hands drags across its own direction to an outer one, and reports quick swipes.
class QelScrollRect : public ScrollView {
public:
    /// The side that a swipe brings in: a finger going right gives `Left`.
    MEMBER_ENUM(SwipeDirection, Left, Right, Up, Down);

    MaybeRef<ScrollView> Parent;
    CustomPointerDataEvent onBeginDrag;
    /// The only one that is raised for a drag that was handed on.
    CustomPointerDataEvent onDrag;
    CustomPointerDataEvent onEndDrag;
    bool swipe = false;
    /// A swipe covers at least this many pixels, in at most this many real seconds.
    float minSwipeThreshold = 50;
    float timeTreshold = 0.3f;
    ActionList<SwipeDirection> onSwipe;
    FIELDS(Parent, onBeginDrag, onDrag, onEndDrag, swipe, minSwipeThreshold, timeTreshold, onSwipe)

    bool RouteToParent() const { return routeToParent && Parent; }
    void SetRouteToParent(bool route) { routeToParent = route; }
    /// Lets the running drag go on from where the content is now.
    void UpdateContentRectPosition();

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void CheckSwipe(Vec2 pointerUpPos);

    bool routeToParent = false;
    Vec2 pointerDownPos{0};
    double pointerDownTime = 0;
};

using CustomSwipeDataEvent = ActionList<QelScrollRect::SwipeDirection>;

} // namespace zorbel
