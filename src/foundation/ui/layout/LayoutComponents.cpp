/*
 * Adapts layouts to the screen or to their own width. Apart from `CustomHLayout`, the components
 * work out their values on being enabled and do not follow later changes of size.
 */
#include "foundation/ui/layout/LayoutComponents.h"

#include "foundation/ui/layout/QelUILib.h"
#include "platform/render/Screen.h"

namespace zorbel {

COMPONENT(CustomHLayout);
COMPONENT(DynamicLayoutSpacing);
COMPONENT(ResolutionLayout);
COMPONENT(ResolutionItem);

namespace {

/// A row or column takes only x.
void SetSpacing(Ref<LayoutGroup> group, Vec2 spacing) {
    // A group that is not a grid must be a `LinearLayout`.
    if (const auto grid = group.As<GridLayout>())
        grid->spacing = spacing;
    else
        group.As<LinearLayout>()->spacing = spacing.x;
}

} // namespace

void CustomHLayout::SetReverseArrangement(bool reversed) {
    // Only a real change costs a new layout.
    if (std::exchange(reverse, reversed) != reversed)
        MarkForRebuild();
}

Routine DynamicLayoutSpacing::Check() {
    co_await EndOfFrame();
    const float width = layoutGroup->Owner().EnsureRect().Size().x;
    // With the default shares, a width of 600 gives 600 * -0.009 = -5.4, a slight overlap, and
    // 1000 gives 40.
    SetSpacing(layoutGroup, {width * (width < THRESHOLD_WIDTH ? minSpacingPercentage : maxSpacingPercentage), 0});
}

void ResolutionLayout::OnEnable() {
    const float blend = QelUILib::GetMyLerpResolution();
    SetSpacing(layoutGroup, Lerp(minSpacing, maxSpacing, blend));
    layoutGroup->Owner().EnsureRect().SetAnchoredPosition(Lerp(minPosition, maxPosition, blend));
}

void ResolutionItem::OnEnable() {
    // With the default of 0.74, a 3:4 screen (0.75) is wide and a 9:16 one (0.5625) is not.
    const bool isWide = Screen::Size().x / Screen::Size().y >= threshold;
    minObj->SetActive(!isWide);
    maxObj->SetActive(isWide);
}

} // namespace zorbel
