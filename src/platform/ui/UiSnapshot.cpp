/*
 * Records what can be seen or touched at one moment as a flat list of surfaces from back to front.
 * SheetsInOrder sorts canvases, world labels and areas by drawing order; the constructor then adds
 * the surfaces of each, using a Collector to walk a canvas. Masks become clips that surfaces refer
 * to by index, each linked to the one around it. TopAt searches the list from its end with IsHit,
 * while ShownRect gives the part of a surface left on the screen.
 */
#include "platform/ui/UiSnapshot.h"

#include "platform/render/Screen.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerRouting.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <tuple>

namespace zorbel {
namespace {

/// A canvas, a label in the world or an area, with its place in the order of drawing.
struct Sheet {
    using Order = std::tuple<bool, float, SortingLayer, int, float, unsigned>;

    // Compared from left to right, with the smaller one behind. Sheets without a camera come last
    // and so lie in front of the rest.
    Order order;
    const Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    WorldLabel* label = nullptr;
    const PointerArea* area = nullptr;
};

// The position is negated so that greater z lies further back: z 5 gives -5, which sorts before
// the -2 of z 2.
Sheet::Order OrderOf(const SceneObject& object, const Renderer* renderer, const Camera* camera) {
    return {camera == nullptr,
            camera ? camera->depth : 0,
            renderer ? renderer->sortingLayer : SortingLayer::Default,
            renderer ? renderer->sortingOrder : 0,
            -object.Position().z,
            renderer ? renderer->Serial() : 0};
}

bool HasAnyHandler(SceneObject& object) {
    return PointerRouting::Receiver<PointerDownHandler, PointerUpHandler, PointerClickHandler, PointerEnterHandler,
                                    PointerExitHandler, DragHandler, DropHandler>(&object) != nullptr;
}

// With a camera, the canvas shows only while that camera is active; without one, only as an
// overlay.
bool IsShown(const Canvas& canvas, const Camera* camera) {
    return canvas.SortsByItself() && (camera ? camera->IsActiveAndEnabled() : canvas.IsOverlay());
}

std::vector<Sheet> SheetsInOrder() {
    const Camera* main = Camera::Main().Get();
    std::vector<Sheet> sheets;
    for (Renderer* renderer : Renderer::All()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        if (auto* canvas = dynamic_cast<Canvas*>(renderer)) {
            if (const Camera* camera = canvas->ViewCamera(); IsShown(*canvas, camera))
                sheets.push_back({OrderOf(canvas->Owner(), canvas, camera), camera, canvas});
        } else if (auto* label = dynamic_cast<WorldLabel*>(renderer); label && main) {
            sheets.push_back({.order = OrderOf(label->Owner(), label, main), .camera = main, .label = label});
        }
    }
    for (const PointerArea* area : PointerArea::All()) {
        const Component& component = area->AreaComponent();
        // Areas are seen by the main camera alone, and one that nobody listens to is left out so
        // that it cannot block what is behind it.
        if (!main || !component.IsActiveAndEnabled() || !(area->HasOwnListeners() || HasAnyHandler(component.Owner())))
            continue;
        const Renderer* renderer = component.GetComponent<Renderer>().Get();
        sheets.push_back({.order = OrderOf(component.Owner(), renderer, main), .camera = main, .area = area});
    }
    // Must be stable: an area on a world label's object has the same key as the label, and stays
    // in front because it was added later.
    std::ranges::stable_sort(sheets, {}, &Sheet::order);
    return sheets;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give size 0, not a negative one: for 0 to 10 and 20 to 30 the
    // minimum is 20, and the maximum is raised from 10 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

} // namespace

class UiSnapshot::Collector final : public CanvasWalk {
public:
    Collector(UiSnapshot& snapshot, const Camera* camera) : snapshot(snapshot), camera(camera) {}

private:
    static bool TakesTouches(const Node& node) {
        return node.inherited.groupsTakeTouches && node.inherited.canvasTakesTouches;
    }

    Region RegionOf(const SceneObject& object) const {
        return {object.Rect() ? object.Rect()->LocalRect() : Rect(), object.WorldMatrix(), camera};
    }

    bool Enter(const Node& node) override {
        // The scroll view gets a surface without a graphic, so touches between its items still
        // find it.
        if (const auto view = node.object.GetComponent<ScrollView>(); view && view->IsEnabled())
            snapshot.surfaces.push_back(
                {&node.object, nullptr, nullptr, RegionOf(node.object), 0, TakesTouches(node), clip});
        return true;
    }

    void VisitGraphic(Graphic& graphic, const Node& node) override {
        // A mask with a hidden graphic keeps its surface at alpha 0: it does not count as visible
        // but can still take touches.
        const bool hidden = node.mask && !node.mask->showGraphic;
        const float alpha = hidden ? 0 : graphic.ShownColor().a * node.inherited.alpha;
        snapshot.surfaces.push_back({&node.object, &graphic, nullptr, RegionOf(node.object), alpha,
                                     graphic.hitTarget && TakesTouches(node), clip});
    }

    void BeforeChildren(const Node& node) override {
        if (!node.mask)
            return;
        // A first mask adds clip 0 with outer -1, and one nested in it adds clip 1 with outer 0.
        // Leave steps back from 1 to 0 to -1, but the entries stay, since surfaces hold their
        // indexes.
        snapshot.clips.push_back({RegionOf(node.object), clip});
        clip = static_cast<int>(snapshot.clips.size()) - 1;
    }

    void Leave(const Node& node) override {
        if (node.mask)
            clip = snapshot.clips[clip].outer;
    }

    UiSnapshot& snapshot;
    const Camera* camera;
    int clip = -1;
};

std::optional<Vec2> UiSnapshot::Region::ToLocal(Vec2 screenPoint) const {
    // The view is orthographic, so only the flat part of the matrix matters.
    const glm::mat2 flat{Vec2(matrix[0]), Vec2(matrix[1])};
    // A matrix that flattens the object to a line or a point has determinant 0 and no inverse.
    if (!std::isnormal(glm::determinant(flat)))
        return std::nullopt;
    const Vec2 world = camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : screenPoint;
    // Takes off the translation, then the scale and rotation: with scale 2 and translation (100,
    // 50), world point (120, 60) becomes (10, 5).
    return glm::inverse(flat) * (world - Vec2(matrix[3]));
}

bool UiSnapshot::Region::Contains(Vec2 screenPoint) const {
    const auto local = ToLocal(screenPoint);
    return local && rect.Contains(*local);
}

Rect UiSnapshot::Region::ScreenRect() const {
    // Starts inside out so that the first corner sets both ends. All four corners are needed, as
    // rotation can make any of them the outermost.
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 world = matrix * Vec4(rect.Min() + corner * rect.Size(), 0, 1);
        const Vec2 point = camera ? camera->WorldToScreenPoint(world) : world;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

UiSnapshot::UiSnapshot() {
    for (const Sheet& sheet : SheetsInOrder()) {
        if (sheet.canvas) {
            Collector(*this, sheet.camera).Run(*sheet.canvas);
        } else if (sheet.area) {
            const Region region{sheet.area->WorldBounds(), Mat4(1), sheet.camera};
            SceneObject& object = sheet.area->AreaComponent().Owner();
            surfaces.push_back({&object, nullptr, sheet.area, region, 0, HasAnyHandler(object)});
        } else if (const auto label = sheet.label->GetComponent<Label>(); label && label->IsEnabled()) {
            const Region region{label->LocalRect(), sheet.label->LabelMatrix(), sheet.camera};
            // World labels never take touches; they are listed for their text and visibility.
            surfaces.push_back({&label->Owner(), label.Get(), nullptr, region, label->ShownColor().a, false});
        }
    }
}

bool UiSnapshot::IsHit(const Surface& surface, Vec2 screenPoint) const {
    const Camera* camera = surface.region.camera;
    if (!surface.takesTouches || (camera && !camera->PixelRect().Contains(screenPoint)))
        return false;
    // Asks the area for its real shape, as the region holds only its bounds. The camera is not
    // null here, because areas are collected only when there is a main camera.
    if (surface.area)
        return surface.area->ContainsWorldPoint(camera->ScreenToWorldPoint(screenPoint));

    Region region = surface.region;
    if (surface.graphic) {
        // Negative padding widens the rectangle, so a margin lets touches just outside the graphic
        // count. The clips below still apply to them.
        const Padding& extra = surface.graphic->hitMargin;
        region.rect = Padding{-extra.left, -extra.top, -extra.right, -extra.bottom}.Inside(region.rect);
    }
    if (!region.Contains(screenPoint))
        return false;
    // The point must lie inside every mask around the surface, from the innermost outward; -1 ends
    // the chain.
    for (int clip = surface.clip; clip >= 0; clip = clips[clip].outer)
        if (!clips[clip].region.Contains(screenPoint))
            return false;
    return true;
}

// The result points into this snapshot's list and must not outlive it.
const UiSnapshot::Surface* UiSnapshot::TopAt(Vec2 screenPoint) const {
    const auto top = std::find_if(surfaces.rbegin(), surfaces.rend(),
                                  [&](const Surface& surface) { return IsHit(surface, screenPoint); });
    return top == surfaces.rend() ? nullptr : &*top;
}

// Works with upright rectangles, so for rotated surfaces or masks the result can be larger than
// the part really shown; use IsHit for single points.
Rect UiSnapshot::ShownRect(const Surface& surface) const {
    Rect shown = Intersection(surface.region.ScreenRect(), Rect::FromCorners(Vec2(0), Screen::Size()));
    for (int clip = surface.clip; clip >= 0; clip = clips[clip].outer)
        shown = Intersection(shown, clips[clip].region.ScreenRect());
    return shown;
}

} // namespace zorbel
