/*
 * Keeps one list of the enabled layout controllers and runs `Arrange` on them, first along x and
 * then along y, for the whole scene or for the part below one root. The list is sorted only when
 * it is next needed: enabling a controller or moving it to another parent merely marks it
 * unsorted. The two fitters here are such controllers. `SizeFitter` asks `Layout::SizeOf` what the
 * sources on its own object wish for, `AspectFitter` derives one side from the other or from the
 * parent, and both write the result through `Resize`.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/Guarded.h"

#include <algorithm>

namespace zorbel {

COMPONENT(LayoutElement);
COMPONENT(SizeFitter);
COMPONENT(AspectFitter);

namespace {

std::vector<Ref<LayoutController>> controllers;
bool controllersSorted = true;

// 0 for an object without a parent, 2 for a grandchild of one.
int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (auto above = object.Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

/// A copy, since resizing calls game code that may enable or disable controllers.
std::vector<Ref<LayoutController>> ControllersInOrder() {
    // Empty references must go before the sort, whose key dereferences each one. At equal depth
    // false sorts before true, so controllers that size their own object come first; remaining
    // ties keep the order of enabling.
    if (!controllersSorted) {
        std::erase_if(controllers, [](const auto& controller) { return !controller; });
        std::ranges::stable_sort(controllers, {}, [](const auto& controller) {
            return std::pair(DepthOf(controller->Owner()), !controller->SizesItself());
        });
        controllersSorted = true;
    }
    return controllers;
}

// Each controller is tested again right before its turn, since an earlier `Arrange` may have
// disabled or destroyed it. Heights wait for every width because a wrapped label's height depends
// on its width.
void RunPasses(const std::vector<Ref<LayoutController>>& ordered) {
    for (int axis : {0, 1})
        for (const auto& controller : ordered)
            if (controller && controller->IsActiveAndEnabled())
                Guarded(controller.Get(), [&] { controller->Arrange(axis); });
}

LayoutSize Larger(LayoutSize a, LayoutSize b) {
    return {std::max(a.min, b.min), std::max(a.preferred, b.preferred), std::max(a.flexible, b.flexible)};
}

// Zero is a wish like any other: a `minWidth` of 0 replaces a source's 50, while -1 leaves the 50
// standing.
LayoutSize Overruled(LayoutSize size, const LayoutElement& element, int axis) {
    const auto pick = [axis](float width, float height, float otherwise) {
        const float wish = axis == 0 ? width : height;
        return wish >= 0 ? wish : otherwise;
    };
    return {pick(element.minWidth, element.minHeight, size.min),
            pick(element.preferredWidth, element.preferredHeight, size.preferred),
            pick(element.flexibleWidth, element.flexibleHeight, size.flexible)};
}

void Resize(RectTransform& rect, Vec2 size) {
    constexpr float UNNOTICEABLE = 0.001f;
    if (Distance(rect.Size(), size) > UNNOTICEABLE)
        rect.SetSize(size);
}

} // namespace

// The fitters dereference their owner's rectangle without a test, so it has to exist before the
// first pass.
void LayoutController::OnEnable() {
    Owner().EnsureRect();
    controllers.push_back(this);
    controllersSorted = false;
}

void LayoutController::OnDisable() {
    std::erase(controllers, Ref<LayoutController>(this));
}

void LayoutController::OnParentChanged() {
    controllersSorted = false;
}

// Starting from zeros drops the -1 of a source without an opinion. The element is applied after
// the loop, so its place among the components does not matter; of several enabled ones the last
// counts.
LayoutSize Layout::SizeOf(const SceneObject& object, int axis) {
    LayoutSize size{0, 0, 0};
    const LayoutElement* element = nullptr;
    for (Component* component : object.ComponentsView()) {
        if (!component->IsEnabled() || dynamic_cast<RectTransform*>(component))
            continue;
        if (const auto* found = dynamic_cast<LayoutElement*>(component))
            element = found;
        else if (auto* source = dynamic_cast<LayoutSource*>(component))
            size = Larger(size, source->SizeAlong(axis));
    }
    if (element)
        size = Overruled(size, *element, axis);
    // A minimum of 100 with a preferred size of 60 yields 100 for both, so that growing from one
    // to the other never shrinks.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void Layout::Rebuild(const SceneObject& root) {
    auto inside = ControllersInOrder();
    std::erase_if(inside, [&](const auto& controller) { return !controller || !controller->Owner().IsInside(root); });
    RunPasses(inside);
}

void Layout::RebuildAll() {
    RunPasses(ControllersInOrder());
}

void SizeFitter::Arrange(int axis) {
    const SizeFit fit = axis == 0 ? width : height;
    if (fit == SizeFit::None)
        return;
    const LayoutSize wish = Layout::SizeOf(Owner(), axis);
    RectTransform& rect = *Owner().Rect();
    Vec2 size = rect.Size();
    size[axis] = fit == SizeFit::Min ? wish.min : wish.preferred;
    Resize(rect, size);
}

// Runs in both passes, so the second picks up a height that changed after the first. The negated
// comparison also turns away a NaN ratio.
void AspectFitter::Arrange(int) {
    if (mode == AspectMode::None || !(aspectRatio > 0))
        return;
    RectTransform& rect = *Owner().Rect();
    if (mode == AspectMode::WidthControlsHeight)
        return Resize(rect, {rect.Size().x, rect.Size().x / aspectRatio});
    if (mode == AspectMode::HeightControlsWidth)
        return Resize(rect, {rect.Size().y * aspectRatio, rect.Size().y});

    const auto parent = Owner().Parent();
    if (!parent || !parent->Rect())
        return;
    // Done only when the anchors differ, so later passes leave the anchored position alone.
    if (rect.AnchorMin() != Vec2(0) || rect.AnchorMax() != Vec2(1)) {
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetAnchoredPosition(Vec2(0));
    }
    const Vec2 room = parent->Rect()->Size();
    // In a room of 200 by 100 with ratio 1, `FitInParent` takes the height and gives 100 by 100,
    // while `EnvelopeParent` takes the width and gives 200 by 200.
    const bool widthDecides = (room.x < room.y * aspectRatio) == (mode == AspectMode::FitInParent);
    Resize(rect, widthDecides ? Vec2(room.x, room.x / aspectRatio) : Vec2(room.y * aspectRatio, room.y));
}

} // namespace zorbel
