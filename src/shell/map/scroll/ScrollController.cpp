/*
 * Slides a strip of pages until the chosen one is centred, and keeps the bottom bar in step. Tab
 * selections, GoToPanel, swipes and finished drags all end in TweenToPanel, which refuses a new
 * slide while isTweening is set; StopTween clears that first where the new request must win.
 * currentIndex is the page last reached, and moveIndex the one being headed for, empty at rest.
 * Calls back to the bar use Select without invoke, so that the two do not set each other off.
 */
#include "shell/map/scroll/ScrollController.h"

#include "foundation/ui/scroll/ScrollRectHelper.h"
#include "platform/render/Graphics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Layout.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "shell/map/scroll/TouchScroller.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

COMPONENT(ScrollController);

// The map selects its first page when it starts, before the strip would; so the strip listens from its creation.
void ScrollController::OnCreate() {
    MapUI::Instance()->scrollButtonGroup->onSelectedButtonChange.Add(this, &ScrollController::OnButtonClicked);
}

void ScrollController::OnStart() {
    isStarted = true;
    // On the page that it heads for, if one was chosen before.
    scrollRect->SetNormalizedPosition(CentredPosition(moveIndex.value_or(currentIndex)));
    scrollRect->onBeginDrag.Add(this, &ScrollController::OnBeginDrag);
    scrollRect->onDrag.Add(this, &ScrollController::OnDrag);
    scrollRect->onEndDrag.Add(this, &ScrollController::OnEndDrag);
    scrollRect->onSwipe.Add(this, &ScrollController::OnSwipe);
    StartRoutine(Open());
}

Routine ScrollController::Open() {
    // The sizes are read only after these waits, so that the layout has had time to settle.
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    UpdatePanelsSize();
    // The spacing is taken between pages 1 and 2, hence the need for three pages. It is kept at 1
    // or more because OnDrag divides by it.
    if (PageCount() > 2) {
        const Vec3 a = ScrollRectHelper::GetWidgetWorldPoint(*childContentRect[1], true);
        const Vec3 b = ScrollRectHelper::GetWidgetWorldPoint(*childContentRect[2], true);
        measuredDistance = {std::max(1.f, std::abs(a.x - b.x)), std::max(1.f, std::abs(a.y - b.y))};
    }
}

// The pages move only by tweens: the view takes drags only in the frame after a tween ends.
void ScrollController::OnFrame() {
    scrollRect->SetEnabled(false);
}

RectTransform& ScrollController::ScrollRectTransform() {
    if (!scrollRectTransform)
        scrollRectTransform = scrollRect->Owner().Rect();
    return *scrollRectTransform;
}

// Gives the scroll position that brings the page's centre to the view's centre. It depends on the
// present layout, so it must be worked out again after the pages change size. The index must be
// valid.
Vec2 ScrollController::CentredPosition(int index) {
    return ScrollRectHelper::GetScrollRectNormalizePosition(*scrollRect, ScrollRectTransform(), *Content(), Center(),
                                                            *childContentRect[index], true);
}

void ScrollController::UpdatePanelsSize() {
    if (!updateContentRect)
        return;
    const float width = Center().Size().x;
    for (const auto& page : childContentRect) {
        if (const auto element = page->GetComponent<LayoutElement>())
            element->preferredWidth = width;
        page->SetSize({width, page->Size().y});
    }
    // The rebuild has to come before CentredPosition, which would otherwise measure the pages
    // where they lay at their old widths.
    Layout::Rebuild(Content()->Owner());
    scrollRect->SetNormalizedPosition(CentredPosition(moveIndex.value_or(currentIndex)));
}

void ScrollController::GoToPanel(int newIndex, bool updateScrollButton, std::function<void(int)> callback) {
    // Cancels the settling of a drag that has just ended: SettleAfterDrag finds the flag cleared
    // and leaves the strip to this call.
    isDragging = false;
    // If the strip is already heading for that page, the slide goes on and the new callback is
    // dropped.
    if (moveIndex != newIndex)
        TweenToPanel(newIndex, PAGE_SECONDS, std::move(callback));
    if (updateScrollButton)
        UpdateScrollButton(newIndex);
}

void ScrollController::GoToPanel(int current, int newIndex, bool updateScrollButton,
                                 std::function<void(int)> callback) {
    // Only the record changes, not the strip's position; listeners of onRechedNewPanel then get
    // this index as the page left behind.
    currentIndex = current;
    GoToPanel(newIndex, updateScrollButton, std::move(callback));
}

void ScrollController::ForceGoToPanel(int newIndex) {
    StopTween();
    TweenToPanel(newIndex, PAGE_SECONDS);
}

void ScrollController::TweenToPanel(int newIndex, float duration, std::function<void(int)> callback) {
    if (isTweening)
        return;
    // Listeners hear of the new page while moveIndex still holds its earlier value.
    aboutToReachNewPanel.Raise(newIndex);
    moveIndex = newIndex;
    isTweening = true;
    const Vec2 target = CentredPosition(newIndex);
    // The first page is chosen before the strip is placed, and the strip starts on it: sliding there from wherever the
    // strip lay would draw the pages on the way under the curtain, and have their pictures made for nothing.
    const Vec2 from = isStarted ? scrollRect->NormalizedPosition() : target;
    tweenId = Tween::Value(this, from, target, duration,
                           [this](Vec2 position) { scrollRect->SetNormalizedPosition(position); })
                  .SetEase(Ease::OutCubic)
                  .OnStart(this,
                           [this] {
                               scrollRect->SetEnabled(false);
                               scrollRect->StopMovement();
                           })
                  .OnComplete(this,
                              [this, newIndex, target, callback = std::move(callback)] {
                                  // The state of the slide is cleared before onRechedNewPanel is
                                  // raised, so TweenToPanel no longer refuses a listener's
                                  // request. currentIndex still names the old page during that
                                  // event and the new one when the callback runs.
                                  moveIndex.reset();
                                  tweenId.reset();
                                  scrollRect->SetNormalizedPosition(target);
                                  scrollRect->SetHorizontalNormalizedPosition(target.x);
                                  scrollRect->UpdateContentRectPosition();
                                  scrollRect->SetEnabled(true);
                                  isTweening = false;
                                  onRechedNewPanel.Raise(currentIndex, newIndex);
                                  // The page left behind is out of view, and so, under an opaque page, is the map.
                                  if (currentIndex != newIndex)
                                      Graphics::ViewChanged();
                                  currentIndex = newIndex;
                                  if (callback)
                                      callback(newIndex);
                                  isResting = false;
                              })
                  .Id();
}

// Leaves the strip where it is, with moveIndex and currentIndex unchanged; both callers start a
// new slide at once, which sets moveIndex again.
void ScrollController::StopTween() {
    if (tweenId) {
        isTweening = false;
        Tween::Cancel(tweenId);
    }
    tweenId.reset();
}

void ScrollController::SwipePanel(int direction) {
    if (isResting)
        return;
    const int from = moveIndex.value_or(currentIndex);
    // The clamp keeps the strip on its end pages: with five pages, a step of 1 from page 4 gives 4
    // again.
    GoToPanel(Clamp(from + direction, 0, PageCount() - 1));
}

void ScrollController::EnableScroll(bool enable) {
    scrollRect->SetEnabled(enable);
    MapUI::Instance()->scrollButtonGroup->EnableButton(enable);
}

void ScrollController::UpdateScrollButton(int index) {
    // With invoke true the bar would raise onSelectedButtonChange, and OnButtonClicked would stop
    // the slide and start it anew.
    MapUI::Instance()->scrollButtonGroup->Select(index, false);
}

void ScrollController::OnButtonClicked(int index) {
    StopTween();
    TweenToPanel(index, PAGE_SECONDS);
}

// Dragging and swiping

float ScrollController::DistanceFromCentre(int index) {
    const Vec3 centre = ScrollRectHelper::GetWidgetWorldPoint(Center(), true);
    return std::abs(ScrollRectHelper::GetWidgetWorldPoint(*childContentRect[index], true).x - centre.x);
}

void ScrollController::OnBeginDrag(const PointerEvent& /*event*/) {
    isDragging = true;
    beginDragNormalizedPos = scrollRect->NormalizedPosition();
    // A drag that ends without any movement therefore settles on the page it began on.
    panelAboutToReach = currentIndex;
    onDragBegin.Raise();
}

void ScrollController::OnDrag(const PointerEvent& /*event*/) {
    TouchScroller::Enabled = false;
    const int step = scrollRect->NormalizedPosition().x < beginDragNormalizedPos.x ? -1 : 1;
    int candidate = Clamp(currentIndex + step, 0, PageCount() - 1);
    float distance = DistanceFromCentre(candidate);
    // The neighbour is chosen only once it is nearer to the centre than the current page. With
    // pages 1000 apart, a drag of 600 leaves the neighbour 400 away and reports it with 0.4; a
    // drag of 300 leaves it 700 away, so the current page is reported with 0. On an end page the
    // clamped candidate is the current page itself, which also gives 0.
    if (distance >= DistanceFromCentre(currentIndex)) {
        candidate = currentIndex;
        distance = 0;
    }
    panelAboutToReach = candidate;
    onDragingPanel.Raise(candidate, Clamp01(distance / measuredDistance.x));
}

void ScrollController::OnEndDrag(const PointerEvent& /*event*/) {
    TouchScroller::Enabled = true;
    StartRoutine(SettleAfterDrag());
}

Routine ScrollController::SettleAfterDrag() {
    // The wait lets a swipe or GoToPanel from the same frame go first; either one clears
    // isDragging or starts a slide, and nothing is left to settle.
    co_await EndOfFrame();
    if (isTweening || !isDragging)
        co_return;
    // Swipes are ignored from here until the slide completes.
    isResting = true;
    TweenToPanel(panelAboutToReach, PAGE_SECONDS);
    UpdateScrollButton(panelAboutToReach);
    isDragging = false;
}

void ScrollController::OnSwipe(QelScrollRect::SwipeDirection direction) {
    // Left goes to the page before and Right to the one after; other directions do nothing.
    if (direction == QelScrollRect::SwipeDirection::Left)
        SwipePanel(-1);
    else if (direction == QelScrollRect::SwipeDirection::Right)
        SwipePanel(1);
}

} // namespace zorbel
