/*
 * Compares the content's scroll offset with the place of row `Rank` at every scroll change, and
 * shows or hides the pinned button to match.
 */
#include "foundation/ui/scroll/ScrollRectClamp.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace zorbel {

COMPONENT(ScrollRectClamp);

void ScrollRectClamp::OnStart() {
    ContentStartPosition = Content->AnchoredPosition().y;
    ClampedButton->SetActive(false);
}

void ScrollRectClamp::OnEnable() {
    ClampingScrollRect->onValueChanged.AddOnce(this, &ScrollRectClamp::OnScroll);
}

void ScrollRectClamp::OnDisable() {
    if (ClampingScrollRect)
        ClampingScrollRect->onValueChanged.Remove(this, &ScrollRectClamp::OnScroll);
}

void ScrollRectClamp::CheckClamping() {
    // With a start of 0, rows 100 high, rank 10 and a viewport of 600, the button shows below 400
    // and hides from there to 1000.
    const float rowLeavesAt = ContentStartPosition + Reference->Size().y * static_cast<float>(Rank);
    const float rowInViewAt = rowLeavesAt - ScrollViewPort->Size().y;
    const float scrolled = Content->AnchoredPosition().y;
    if (scrolled <= rowLeavesAt)
        ClampedButton->SetActive(scrolled < rowInViewAt);
}

} // namespace zorbel
