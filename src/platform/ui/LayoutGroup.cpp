/*
 * Arranges the children of an object in a line or a grid, one axis at a time.
 * `LayoutGroup::Arrange` has the derived class fill a list of placements through `Plan`, and
 * writes them to the children only if they differ from those last applied on that axis. The same
 * measurements feed `SizeAlong`, through which a group tells its own parent or fitter what it
 * needs, so wishes travel up the tree while sizes are handed down. Starts are distances from the
 * left or top edge, growing to the right and downwards, until `Place` turns them into anchored
 * positions.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LayoutGroup);
COMPONENT(LinearLayout);
COMPONENT(HorizontalLayout);
COMPONENT(VerticalLayout);
COMPONENT(GridLayout);

namespace {

constexpr Vec2 TOP_LEFT{0, 1};

// The size is read before the anchors change, so that the other axis keeps its length. Anchored
// positions grow upwards, hence the minus signs for y: a start of 10, a length of 40 and a pivot
// of 0.5 give 30 along x and -30 along y.
void Place(RectTransform& child, int axis, float start, float length) {
    Vec2 size = child.Size();
    size[axis] = length;
    child.SetAnchors(TOP_LEFT, TOP_LEFT);
    child.SetSizeDelta(size);

    Vec2 position = child.AnchoredPosition();
    position[axis] = axis == 0 ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

// 7 by 3 gives 3, and 0 gives 0. The divisor must be positive.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void LayoutGroup::Arrange(int axis) {
    std::vector<Placement> placements;
    placements.reserve(Owner().ChildCount());
    Plan(axis, placements);
    // A child moved by other code therefore stays where it was put until the plan changes or
    // `MarkForRebuild` is called.
    if (placements == applied[axis])
        return;
    applied[axis] = placements;
    for (const Placement& placement : placements)
        if (placement.child)
            Place(*placement.child, axis, placement.start, placement.size);
}

// An empty record differs from the plan of a group that has children, so the next `Arrange` writes
// every placement again.
void LayoutGroup::MarkForRebuild() {
    applied[0].clear();
    applied[1].clear();
}

// Children may have been moved while the group was off, which the old record would hide.
void LayoutGroup::OnEnable() {
    LayoutController::OnEnable();
    MarkForRebuild();
}

// `ignoreLayout` counts only while its element is enabled. The pointers are plain ones, meant for
// use within the current call.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    children.reserve(Owner().ChildCount());
    for (const SceneObject* child : Owner().ChildrenView()) {
        if (!child->IsActiveSelf() || !child->Rect())
            continue;
        const auto element = child->GetComponent<LayoutElement>();
        if (!element || !element->IsEnabled() || !element->ignoreLayout)
            children.push_back(child->Rect().Get());
    }
    return children;
}

float LayoutGroup::OwnSize(int axis) const {
    const auto rect = Owner().Rect();
    return rect ? rect->Size()[axis] : 0;
}

// Turns y round, so that 0 is the top and 1 the bottom, in line with starts that are measured
// downwards.
float LayoutGroup::AlignmentAlong(int axis) const {
    const Vec2 point = AlignmentPoint(align);
    return axis == 0 ? point.x : 1 - point.y;
}

// For a width of 300 with 10 of padding on both sides and content of 200, 80 is spare and centred
// content starts at 50. Content that is too large makes the spare room negative, so when centred
// it sticks out equally at both ends of the padded area.
float LayoutGroup::StartOffset(int axis, float size) const {
    const float spare = OwnSize(axis) - padding.Total()[axis] - size;
    return (axis == 0 ? padding.left : padding.top) + spare * AlignmentAlong(axis);
}

std::vector<LinearLayout::Item> LinearLayout::Items(int axis) const {
    const std::vector<RectTransform*> children = LaidOutChildren();
    std::vector<Item> items;
    items.reserve(children.size());
    for (RectTransform* child : children) {
        const float own = child->Size()[axis];
        // A child whose size the group does not control has its present size as both minimum and
        // preferred, so it is never squeezed. Expanding can still widen its slot, within which
        // `PlaceIn` aligns it.
        LayoutSize size = Controls(axis) ? Layout::SizeOf(child->Owner(), axis) : LayoutSize{own, own, 0};
        if (axis == 0 ? expandWidth : expandHeight)
            size.flexible = std::max(size.flexible, 1.0f);
        items.push_back({child, size});
    }
    if (reverse)
        std::ranges::reverse(items);
    return items;
}

// Children add up along the main axis, and the largest counts across it. Two of 100 and 50 with a
// spacing of 10 and 20 of padding need 180 along and 120 across. The flexible total is a weight,
// so it takes no padding.
LayoutSize LinearLayout::Total(const std::vector<Item>& items, int axis) const {
    const auto join = [&](float a, float b) { return axis == mainAxis ? a + b : std::max(a, b); };
    LayoutSize total{0, 0, 0};
    for (const auto& [child, size] : items)
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};

    // The test for emptiness keeps the unsigned `size() - 1` from wrapping round.
    const float gaps = axis == mainAxis && !items.empty() ? spacing * static_cast<float>(items.size() - 1) : 0;
    const float fixed = padding.Total()[axis] + gaps;
    return {total.min + fixed, total.preferred + fixed, total.flexible};
}

LayoutSize LinearLayout::SizeAlong(int axis) {
    return Total(Items(axis), axis);
}

LayoutGroup::Placement LinearLayout::PlaceIn(const Item& item, int axis, float start, float room) const {
    const float size = Controls(axis) ? room : item.child->Size()[axis];
    return {item.child, start + (room - size) * AlignmentAlong(axis), size};
}

void LinearLayout::Plan(int axis, std::vector<Placement>& placements) {
    const std::vector<Item> items = Items(axis);
    const float size = OwnSize(axis);
    const float padded = padding.Total()[axis];
    if (axis != mainAxis) {
        for (const Item& item : items) {
            // With a size of 300 and 20 of padding, a child that prefers 200 gets 200, or 280 if
            // it is flexible. Its minimum holds even where that exceeds the padded room.
            const float room = Clamp(size - padded, item.size.min, item.size.flexible > 0 ? size : item.size.preferred);
            placements.push_back(PlaceIn(item, axis, StartOffset(axis, room), room));
        }
        return;
    }

    const LayoutSize total = Total(items, axis);
    // Between the two totals all children grow by the same share: two that range from 50 to 100
    // each get 75 in a size of 150. Beyond the preferred total, the rest goes by weight, so 60
    // spare is split 15 and 45 between weights of 1 and 3.
    const float growth = InverseLerp(total.min, total.preferred, size);
    const float perWeight = total.flexible > 0 ? std::max(size - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, growth) + total.flexible * perWeight;
    // `used` includes the padding, as the totals do, and `StartOffset` allows for padding itself,
    // so it is taken off here.
    float start = StartOffset(axis, used - padded);
    for (const Item& item : items) {
        const float room = Lerp(item.size.min, item.size.preferred, growth) + item.size.flexible * perWeight;
        placements.push_back(PlaceIn(item, axis, start, room));
        start += room + spacing;
    }
}

// A fixed column count wins over a fixed row count. The result is used as a divisor, so the
// computed ones are at least 1, even without children.
int GridLayout::ColumnsFor(int count) const {
    if (columns > 0)
        return columns;
    if (rows > 0)
        return std::max(1, DivideRoundingUp(count, rows));
    constexpr float SLACK = 0.001f;
    const float pitch = cellSize.x + spacing.x;
    // The last column has no gap after it, so one spacing is added to the room: cells of 100 with
    // gaps of 10 fit three times into 320, as 330 / 110. The slack keeps a rounding error from
    // losing the third. A pitch of zero or less puts everything in one row.
    return std::max(1, pitch > 0 ? FloorToInt((OwnSize(0) - padding.Total().x + spacing.x + SLACK) / pitch) : count);
}

// Three cells of 100 with gaps of 10 span 320; no cells span 0 and not a negative gap.
float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSize GridLayout::SizeAlong(int axis) {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int across = ColumnsFor(count);
    const int cells = axis == 0 ? std::min(across, count) : DivideRoundingUp(count, across);
    const float size = Span(axis, cells) + padding.Total()[axis];
    return {.min = size, .preferred = size};
}

void GridLayout::Plan(int axis, std::vector<Placement>& placements) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    const int across = ColumnsFor(count);
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // With 7 children in 3 columns the last row holds 1. If `alignLastRow` is set, that child
        // is aligned on its own; otherwise the row counts as 3 wide and the child stands under the
        // first column.
        const int inRow = std::min(across, alignLastRow ? count - row * across : count);
        const float start = StartOffset(axis, Span(axis, axis == 0 ? inRow : DivideRoundingUp(count, across)));
        const auto cell = static_cast<float>(axis == 0 ? i % across : row);
        placements.push_back({children[i], start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]});
    }
}

} // namespace zorbel
