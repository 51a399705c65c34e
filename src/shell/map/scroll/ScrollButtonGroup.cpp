/*
 * Keeps one tab selected and tells listeners when that changes. Taps and ShowPanel go through
 * OnPanelButtonClicked to Select, which the page strip also calls directly, with invoke false, to
 * bring the bar in line with itself. The tab widths are 0 until MeasureWidths has run at the end
 * of the first frame, and tabs read them back from here.
 */
#include "shell/map/scroll/ScrollButtonGroup.h"

#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "shell/map/scroll/PanelButton.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ScrollButtonGroup);

void ScrollButtonGroup::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
}

void ScrollButtonGroup::OnStart() {
    StartRoutine(MeasureWidths());
}

Routine ScrollButtonGroup::MeasureWidths() {
    co_await EndOfFrame();
    const float width = canvasRectTransform->Size().x;
    normalItemWidth = NORMAL_SHARE * width;
    // For a bar 1000 wide, a normal tab takes 175 and the selected one 1000 - 4 * 175 = 300.
    selectedItemWidth = width - NORMAL_TABS * normalItemWidth;
    // Tabs that were deselected at once, before the bar knew its width, take their size now.
    for (const auto& tab : panelButtons)
        if (!tab->Selected)
            tab->TweenSelected(0);
}

void ScrollButtonGroup::ShowPanel(MapUI::Screen screen) {
    const auto index = static_cast<std::size_t>(screen);
    if (index < panelButtons.size())
        OnPanelButtonClicked(panelButtons[index], true);
}

void ScrollButtonGroup::OnPanelButtonClicked(Ref<PanelButton> button, bool invoke) {
    const auto found = std::find(panelButtons.begin(), panelButtons.end(), button);
    if (found != panelButtons.end())
        Select(static_cast<int>(found - panelButtons.begin()), invoke);
}

void ScrollButtonGroup::Select(int index, bool invoke) {
    // Selecting the current tab again does nothing and raises no event. Other indices are not
    // checked here, so callers must pass a valid one.
    if (index == currentActiveIndex)
        return;
    // Raised while CurrentActiveIndex still gives the old tab; onSelectedButtonChange comes last,
    // when the new one is in place.
    onButtonClicked.Raise(index);
    for (const auto& tab : panelButtons)
        tab->SetSelected(false, deselectedDuration);
    currentActiveIndex = index;
    panelButtons[index]->SetSelected(true, selectedDuration);
    if (invoke)
        onSelectedButtonChange.Raise(index);
}

void ScrollButtonGroup::EnableButton(bool enable) {
    if (canvasGroup)
        canvasGroup->blocksTouches = enable;
    for (const auto& tab : panelButtons)
        tab->EnableTap(enable);
}

void ScrollButtonGroup::HighLightButton(int index, bool highlight) {
    if (index < 0 || index >= static_cast<int>(panelButtons.size()))
        return;
    if (highlight)
        panelButtons[index]->HighLight();
    else
        panelButtons[index]->UnHighLight();
}

} // namespace zorbel
