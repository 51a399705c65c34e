/*
 * Answers questions about what is on the screen and what a touch would reach. Each query builds a
 * new UiSnapshot, whose surfaces run from back to front, and reads it through hit tests and
 * clipped rectangles. Tap points are found by trying points of a surface and asking which surface
 * is topmost there, so they agree with the hit test that the pointer events use.
 */
#include "platform/ui/UiEvents.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerRouting.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSnapshot.h"

#include <algorithm>

namespace zorbel {
namespace {

using Surface = UiSnapshot::Surface;

constexpr float FAINTEST_ALPHA = 0.02f;

// An object under no canvas is taken to be in the world, seen by the main camera; the result may
// be null.
const Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->ViewCamera() : Camera::Main().Get();
}

bool HasRoom(const Rect& rect) {
    return rect.width >= 1 && rect.height >= 1;
}

bool Shows(const UiSnapshot& snapshot, const Surface& surface) {
    return surface.alpha > FAINTEST_ALPHA && HasRoom(snapshot.ShownRect(surface));
}

/// Tries points of the rectangle, from the middle outward, for one whose topmost surface is accepted.
template <class Accept>
std::optional<Vec2> FindPoint(const UiSnapshot& snapshot, const Rect& rect, Accept accept) {
    // The middle comes first and x changes fastest: a 100 by 100 rectangle at the origin is tried
    // at (50, 50), (30, 50), (70, 50) and so on, 49 points at most.
    static constexpr float SHARES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    if (!HasRoom(rect))
        return std::nullopt;
    for (float y : SHARES) {
        for (float x : SHARES) {
            const Vec2 point = rect.Min() + Vec2(x, y) * rect.Size();
            if (accept(snapshot.TopAt(point)))
                return point;
        }
    }
    return std::nullopt;
}

// Compares receivers and not surfaces, so a caption lying over its button's background does not
// count as covering it.
std::optional<Vec2> PointThatPresses(const UiSnapshot& snapshot, const Surface& surface, const SceneObject* receiver) {
    return FindPoint(snapshot, snapshot.ShownRect(surface),
                     [&](const Surface* top) { return top && PointerRouting::PressReceiver(top->object) == receiver; });
}

/// For what takes no touches itself, such as "Tap to continue": a point with nothing over it but parts of `whole`.
std::optional<Vec2> UncoveredPoint(const UiSnapshot& snapshot, const Surface& surface, const SceneObject& whole) {
    // Both pointers lead into the snapshot's one list, drawn from back to front, so a lower
    // address means a surface behind this one.
    return FindPoint(snapshot, snapshot.ShownRect(surface),
                     [&](const Surface* top) { return !top || top < &surface || top->object->IsInside(whole); });
}

} // namespace

std::vector<SceneObject*> UiEvents::ObjectsAt(Vec2 point) {
    const UiSnapshot snapshot;
    std::vector<SceneObject*> objects;
    // An object may have several surfaces, such as a scroll view and a graphic; those that follow
    // each other are listed once.
    for (const Surface& surface : snapshot.Surfaces())
        if (snapshot.IsHit(surface, point) && (objects.empty() || objects.back() != surface.object))
            objects.push_back(surface.object);
    std::ranges::reverse(objects);
    return objects;
}

SceneObject* UiEvents::TopObjectAt(Vec2 point) {
    const UiSnapshot snapshot;
    const Surface* top = snapshot.TopAt(point);
    return top ? top->object : nullptr;
}

bool UiEvents::IsOverUi(Vec2 point) {
    const UiSnapshot snapshot;
    return std::ranges::any_of(snapshot.Surfaces(),
                               [&](const Surface& surface) { return !surface.area && snapshot.IsHit(surface, point); });
}

bool UiEvents::IsPointerOverUi(int fingerId) {
    // A finger that is not among the current touches gives false.
    return std::ranges::any_of(
        Input::Touches(), [&](const Touch& touch) { return touch.fingerId == fingerId && IsOverUi(touch.position); });
}

bool UiEvents::IsPointerOverUi() {
    return IsOverUi(Input::PointerPosition());
}

Vec2 UiEvents::ScreenToLocal(const SceneObject& object, Vec2 point) {
    // An object scaled to nothing has no local coordinates, and the answer is then (0, 0).
    return UiSnapshot::Region{{}, object.WorldMatrix(), CameraOf(object)}.ToLocal(point).value_or(Vec2(0));
}

Vec2 UiEvents::WorldToScreen(const SceneObject& object, Vec3 point) {
    const Camera* camera = CameraOf(object);
    return camera ? camera->WorldToScreenPoint(point) : point;
}

Rect UiEvents::ScreenRect(const SceneObject& object) {
    UiSnapshot::Region region{object.Rect() ? object.Rect()->LocalRect() : Rect(), object.WorldMatrix(),
                              CameraOf(object)};
    // An area's bounds are already in world space, hence the identity matrix. A world label keeps
    // the object's rectangle but is placed by its own matrix.
    if (const auto area = object.GetComponent<PointerArea>())
        region = {area->WorldBounds(), Mat4(1), Camera::Main().Get()};
    else if (const auto label = object.GetComponent<WorldLabel>())
        region.matrix = label->LabelMatrix();
    return region.ScreenRect();
}

std::vector<VisibleText> UiEvents::VisibleTexts() {
    const UiSnapshot snapshot;
    std::vector<VisibleText> texts;
    for (const Surface& surface : snapshot.Surfaces()) {
        auto* label = dynamic_cast<Label*>(surface.graphic);
        // Looks at alpha and clipping but not at what lies on top, so a covered label is still
        // listed.
        if (label && !label->text.empty() && Shows(snapshot, surface))
            texts.push_back({surface.object, label->PlainText(), surface.region.ScreenRect(), label->Overflows(),
                             label->MissingCharacters(), label->FontSize()});
    }
    return texts;
}

std::vector<Tappable> UiEvents::Tappables() {
    const UiSnapshot snapshot;
    std::vector<Tappable> tappables;
    for (const Surface& surface : snapshot.Surfaces()) {
        // An area without pointer handlers is in the snapshot for its own listeners. No hit test
        // finds it, so its tap point is one that nothing else covers.
        if (surface.area && !surface.takesTouches && HasRoom(snapshot.ShownRect(surface)))
            tappables.push_back(
                {surface.object, surface.region.ScreenRect(), UncoveredPoint(snapshot, surface, *surface.object)});
        SceneObject* receiver = surface.takesTouches ? PointerRouting::PressReceiver(surface.object) : nullptr;
        if (!receiver || !HasRoom(snapshot.ShownRect(surface)))
            continue;
        auto known = std::ranges::find(tappables, receiver, [](const Tappable& each) { return each.object.Get(); });
        // Several surfaces can lead to one receiver. The first gives the entry its rectangle, and
        // later ones only supply a tap point while there is none, as when a button's background is
        // covered but its caption is not.
        if (known == tappables.end()) {
            const auto control = receiver->GetComponent<Selectable>();
            known =
                tappables.insert(known, {receiver, surface.region.ScreenRect(), {}, !control || control->Responds()});
        }
        if (!known->tapPoint)
            known->tapPoint = PointThatPresses(snapshot, surface, receiver);
    }
    return tappables;
}

bool UiEvents::IsVisible(const SceneObject& object) {
    const UiSnapshot snapshot;
    // Areas and scroll views have surfaces with alpha 0, so only graphics can pass Shows.
    return std::ranges::any_of(snapshot.Surfaces(), [&](const Surface& surface) {
        return surface.object->IsInside(object) && Shows(snapshot, surface);
    });
}

std::optional<Vec2> UiEvents::TapPoint(const SceneObject& object) {
    const UiSnapshot snapshot;
    const SceneObject* receiver = PointerRouting::PressReceiver(const_cast<SceneObject*>(&object));
    for (const Surface& surface : snapshot.Surfaces()) {
        if (!surface.object->IsInside(object))
            continue;
        if (receiver) {
            if (const auto point = PointThatPresses(snapshot, surface, receiver))
                return point;
            // An object that takes presses itself needs a point that presses it; being uncovered
            // is not enough. Objects that rely on a control above them, or on none, go on to the
            // weaker test.
            if (receiver == &object)
                continue;
        }
        if (const auto point = UncoveredPoint(snapshot, surface, object))
            return point;
    }
    return std::nullopt;
}

} // namespace zorbel
