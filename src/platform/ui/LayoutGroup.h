#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/Layout.h"

#include <vector>

namespace zorbel {

/// Places its object's active children. It moves them only when the outcome differs from the last one, so a tween on
/// a child is left alone until something changes.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    Alignment align = Alignment::Center;
    FIELDS(padding, align)

    void Arrange(int axis) final;
    bool SizesItself() const final { return false; }
    /// Makes the next pass place the children even if nothing has changed.
    void MarkForRebuild();

protected:
    struct Placement {
        Ref<RectTransform> child;
        /// From the group's left or top edge.
        float start = 0;
        float size = 0;
        bool operator==(const Placement&) const = default;
    };

    void OnEnable() override;
    virtual void Plan(int axis, std::vector<Placement>& placements) = 0;

    /// The active children that have a rectangle and do not ignore layout, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    float OwnSize(int axis) const;
    /// 0 for left or top, 1 for right or bottom.
    float AlignmentAlong(int axis) const;
    /// Where a block of this size starts, given the padding and the alignment.
    float StartOffset(int axis, float size) const;

private:
    std::vector<Placement> applied[2];
};

/// Children side by side along one axis. By default they keep their own sizes.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Whether the group sets the children's sizes from what they ask for.
    bool controlWidth = false, controlHeight = false;
    /// Whether every child takes a share of the spare room.
    bool expandWidth = false, expandHeight = false;
    /// Places the last child first.
    bool reverse = false;
    FIELDS(spacing, controlWidth, controlHeight, expandWidth, expandHeight, reverse)

    LayoutSize SizeAlong(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}
    void Plan(int axis, std::vector<Placement>& placements) override;

private:
    struct Item {
        RectTransform* child;
        LayoutSize size;
    };

    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    std::vector<Item> Items(int axis) const;
    LayoutSize Total(const std::vector<Item>& items, int axis) const;
    Placement PlaceIn(const Item& item, int axis, float start, float room) const;

    int mainAxis;
};

/// A row, from the left.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// A column, from the top.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// Fix one of the two; with neither, a row holds as many cells as fit.
    int columns = 0, rows = 0;
    /// Whether a last row that is not full follows `align` by itself instead of starting at the left.
    bool alignLastRow = false;
    FIELDS(cellSize, spacing, columns, rows, alignLastRow)

    LayoutSize SizeAlong(int axis) override;

protected:
    void Plan(int axis, std::vector<Placement>& placements) override;

private:
    int ColumnsFor(int count) const;
    float Span(int axis, int cells) const;
};

} // namespace zorbel
