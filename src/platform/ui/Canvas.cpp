/*
 * Fits root canvases to their view and paints canvas trees. Enabled canvases stand in one shared
 * list; each frame `UpdateAll` fits them and then rebuilds the layouts. Questions of mode, camera
 * and scale go up to the root through `CanvasAbove`, so a nested canvas answers as its root does.
 * `Draw` walks the tree with a `Painter`, which carries squashes from an object to those below it.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextField.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zorbel {

COMPONENT_ORDERED(Canvas, -100);
COMPONENT(CanvasScaler);
COMPONENT(CanvasGroup);

namespace {

std::vector<Ref<Canvas>> enabledCanvases;

const FrameHook layoutHook(Phase::Layout, &Canvas::UpdateAll);

// Starts at the parent, since `Of` would otherwise find the canvas itself.
Canvas* CanvasAbove(const Canvas& canvas) {
    const auto parent = canvas.Owner().Parent();
    return parent ? Canvas::Of(*parent) : nullptr;
}

class Painter final : public CanvasWalk {
public:
    explicit Painter(DrawList& list) : list(list), focusedField(TextField::Focused()) {}

private:
    struct Squash {
        const SceneObject* object;
        /// Applied to the object and all below it, after their world matrices.
        Mat4 matrix;
    };

    bool Enter(const Node& node) override {
        const Vec2 scale = node.control ? node.control->SquashScale() : Vec2(1);
        if (scale != Vec2(1)) {
            // Scales about the middle of the rect: with 0.9 and a middle at x = 100, a point at
            // 150 is drawn at 145. The outer squash is multiplied in on the left, so nested ones
            // combine.
            const Vec3 middle = node.object.LocalToWorld(Vec3(node.object.Rect()->LocalRect().Center(), 0));
            const Mat4 outer = squashes.empty() ? Mat4(1) : squashes.back().matrix;
            squashes.push_back(
                {&node.object, glm::translate(glm::scale(glm::translate(outer, middle), Vec3(scale, 1)), -middle)});
        }
        return true;
    }

    void VisitGraphic(Graphic& graphic, const Node& node) override {
        Color tint = graphic.ShownColor();
        tint.a *= node.inherited.alpha;
        if (tint.a <= 0 || (node.mask && !node.mask->showGraphic))
            return;
        const Mat4 matrix = MatrixOf(node.object);
        graphic.Draw(list, matrix, tint);
        // The caret shares the matrix and tint of its label, and is left out with it when the
        // label is fully transparent.
        if (focusedField && focusedField->label.Get() == &graphic)
            focusedField->DrawCaret(list, matrix, tint);
    }

    // `Leave` pops this clip again, so both must test the same condition.
    void BeforeChildren(const Node& node) override {
        if (node.mask)
            node.mask->PushClip(list, MatrixOf(node.object));
    }

    void Leave(const Node& node) override {
        if (node.mask)
            list.PopClip();
        // An object with a scale of 1 pushed nothing, so only the owner of the top entry may pop
        // it.
        if (!squashes.empty() && squashes.back().object == &node.object)
            squashes.pop_back();
    }

    Mat4 MatrixOf(const SceneObject& object) const {
        return squashes.empty() ? object.WorldMatrix() : squashes.back().matrix * object.WorldMatrix();
    }

    DrawList& list;
    const TextField* focusedField;
    std::vector<Squash> squashes;
};

// The smaller ratio wins, so the whole reference fits: 1080 by 2400 pixels for 1080 by 1920 give
// min(1, 1.25) = 1.
float ScaleToFit(Vec2 pixels, Vec2 reference) {
    return std::min(pixels.x / reference.x, pixels.y / reference.y);
}

Vec2 ViewPixels(const Camera* camera) {
    return camera ? camera->PixelRect().Size() : Screen::Size();
}

} // namespace

Canvas::Canvas() {
    sortingLayer = SortingLayer::UI;
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>().Get();
}

void Canvas::UpdateAll() {
    // By index: resizing a canvas calls game code, which may enable another.
    for (std::size_t i = 0; i < enabledCanvases.size(); ++i)
        if (Canvas* canvas = enabledCanvases[i].Get())
            canvas->FitToView();
    Layout::RebuildAll();
}

Canvas& Canvas::Root() {
    Canvas* above = CanvasAbove(*this);
    return above ? above->Root() : *this;
}

const Canvas& Canvas::Root() const {
    const Canvas* above = CanvasAbove(*this);
    return above ? above->Root() : *this;
}

// A root has no canvas above it and so passes whatever its `overrideSorting` says.
bool Canvas::SortsByItself() const {
    for (const Canvas* above = CanvasAbove(*this); above; above = CanvasAbove(*above))
        if (!overrideSorting || !above->IsEnabled())
            return false;
    return true;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay)
        return nullptr;
    return root.camera ? root.camera.Get() : Camera::Main().Get();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const Camera* viewer = root.ViewCamera();
    const Vec2 pixels = ViewPixels(viewer);
    // The camera shows `2 * orthographicSize` world units over its height: a scale of 0.01, a size
    // of 5 and 1000 pixels make 0.01 * 1000 / 10 = 1.
    if (root.mode == CanvasMode::World)
        return viewer ? root.Owner().WorldScale().y * pixels.y / (2 * viewer->orthographicSize) : 1;
    const auto scaler = root.GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels)
                                         : ScaleToFit(pixels, CanvasScaler::DEFAULT_REFERENCE);
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Camera* viewer = ViewCamera();
    return viewer ? viewer->WorldToScreenPoint(point) : point;
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    const Camera* viewer = ViewCamera();
    return {viewer ? Vec2(viewer->ScreenToWorldPoint(point)) : point, Owner().Position().z};
}

void Canvas::FitToView() {
    if (mode == CanvasMode::World || CanvasAbove(*this))
        return;
    const Camera* viewer = ViewCamera();
    const Vec2 pixels = ViewPixels(viewer);
    const float factor = ScaleFactor();
    // Written this way it stops NaN as well as 0; the factor is a divisor below.
    if (!(factor > 0))
        return;
    // Tells `OnParentChanged` that size and place were set here and must be undone inside another
    // canvas.
    fitted = true;

    // Each setter makes the whole tree's matrices stale, so a canvas at rest must call none.
    SceneObject& object = Owner();
    RectTransform& rect = object.EnsureRect();
    if (rect.SizeDelta() != pixels / factor || rect.AnchorMin() != rect.AnchorMax() || rect.Pivot() != Vec2(0.5f)) {
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(pixels / factor);
    }

    const auto parent = object.Parent();
    // A unit covers `factor` pixels: 0.5 with a size of 5 and a height of 1000 pixels gives 0.5 *
    // 10 / 1000 = 0.005. The parent's scale is then divided out, as it applies on top.
    const float worldScale = viewer ? factor * 2 * viewer->orthographicSize / pixels.y : factor;
    const float parentScale = parent ? parent->WorldScale().y : 1;
    if (parentScale != 0 && object.LocalScale() != Vec3(worldScale / parentScale))
        object.SetLocalScale(worldScale / parentScale);

    // An overlay's world is measured in pixels, so the middle of a 1080 by 1920 screen is (540,
    // 960).
    const Vec3 middle = viewer ? viewer->Owner().Position() + Vec3(0, 0, planeDistance) : Vec3(pixels / 2.0f, 0);
    const Vec3 local = parent ? parent->WorldToLocal(middle) : middle;
    if (object.LocalPosition() != local)
        object.SetLocalPosition(local);
}

void Canvas::Draw(DrawList& list) {
    if (SortsByItself())
        Painter(list).Run(*this);
}

// A world canvas can lack a camera too, but that does not make it an overlay.
bool Canvas::IsOverlay() const {
    return Root().mode != CanvasMode::World && !ViewCamera();
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    return Root().mode == CanvasMode::World ? Renderer::IsSeenBy(viewer) : &viewer == ViewCamera();
}

void Canvas::OnCreate() {
    FitToView();
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    OnParentChanged(); // it may have been moved while inactive
    FitToView();
}

void Canvas::OnDisable() {
    // Entries whose canvas is gone are dropped along with this one.
    std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

void Canvas::OnParentChanged() {
    if (!fitted || IsRoot())
        return;
    // It was made as a root and then put inside another canvas, where its own scale would apply twice.
    fitted = false;
    Owner().SetLocalScale(1);
    Owner().SetLocalPosition(Vec3(0));
    Owner().EnsureRect().Fill();
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    if (!match)
        return ScaleToFit(pixels, referenceResolution);
    const Vec2 scales = pixels / referenceResolution;
    // A geometric blend: scales of 1 and 4 with a match of 0.5 give 1 * 2 = 2.
    return std::pow(scales.x, 1 - *match) * std::pow(scales.y, *match);
}

// The nearest enabled group that is locked or ignores its parents decides; other groups pass the
// question up. So an open group that ignores its parents stays open inside a locked one, while a
// plain open group there is locked.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const auto group = at->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && (!group->interactable || group->ignoreParentGroups))
            return group->interactable;
    }
    return true;
}

} // namespace zorbel
