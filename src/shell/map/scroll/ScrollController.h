#pragma once

#include "foundation/ui/scroll/QelScrollRect.h"

#include <optional>
#include <vector>

namespace zorbel {

/// The strip of the map's pages. It moves only by tweens from one page to the next; the bar's selection drives it.
class ScrollController : public Component {
public:
    static constexpr float PAGE_SECONDS = 0.5f;

    Ref<QelScrollRect> scrollRect;
    /// The pages, in the order of `MapUI::Screen`.
    std::vector<Ref<RectTransform>> childContentRect;
    /// Makes every page as wide as the view.
    bool updateContentRect = true;
    /// The page it rests on; it should start on the page that the map opens first.
    int currentIndex = 2;
    ActionList<> onDragBegin;
    CustomIntEvent aboutToReachNewPanel;
    /// The page it was on, and the page it has come to.
    CustomDoubleIntEvent onRechedNewPanel;
    /// The page a drag heads for, and how far it has come.
    CustomIntFloatEvent onDragingPanel;
    FIELDS(scrollRect, childContentRect, updateContentRect, currentIndex, onDragBegin, aboutToReachNewPanel,
           onRechedNewPanel, onDragingPanel)

    void GoToPanel(int newIndex, bool updateScrollButton = true, std::function<void(int)> callback = {});
    void GoToPanel(int current, int newIndex, bool updateScrollButton, std::function<void(int)> callback = {});
    void ForceGoToPanel(int newIndex);
    void TweenToPanel(int newIndex, float duration, std::function<void(int)> callback = {});
    void StopTween();
    /// -1 brings in the page on the left.
    void SwipePanel(int direction);
    void UpdatePanelsSize();
    void EnableScroll(bool enable);
    void UpdateScrollButton(int index);

    Ref<QelScrollRect> ScrollRect() const { return scrollRect; }
    RectTransform& Center() const { return scrollRect->Viewport(); }
    Ref<RectTransform> Content() const { return scrollRect->content; }
    RectTransform& ScrollRectTransform();
    int CurrentIndex() const { return currentIndex; }
    std::optional<int> TweenId() const { return tweenId; }
    std::optional<int> MoveIndex() const { return moveIndex; }
    bool IsDragging() const { return isDragging; }
    bool IsTweening() const { return isTweening; }
    bool IsResting() const { return isResting; }
    bool IsScrollActive() const { return scrollRect->IsEnabled(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Routine Open();
    Vec2 CentredPosition(int index);
    int PageCount() const { return static_cast<int>(childContentRect.size()); }
    float DistanceFromCentre(int index);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    Routine SettleAfterDrag();
    void OnSwipe(QelScrollRect::SwipeDirection direction);
    void OnButtonClicked(int index);

    MaybeRef<RectTransform> scrollRectTransform;
    std::optional<int> tweenId, moveIndex;
    bool isDragging = false, isTweening = false, isResting = false, isStarted = false;
    /// Between two neighbouring pages.
    Vec2 measuredDistance{1, 1};
    int panelAboutToReach = 0;
    Vec2 beginDragNormalizedPos{0};
};

} // namespace zorbel
