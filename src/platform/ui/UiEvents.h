#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class SceneObject;
struct PointerEvent;

/// A label that a player can see.
struct VisibleText {
    Ref<SceneObject> object;
    /// Without tags.
    std::string text;
    Rect screenRect;
    bool overflows = false;
    /// Characters that no face of the label has, drawn as empty boxes.
    int missingCharacters = 0;
    /// The size that the label has chosen to fit its box, in its own units.
    float fontSize = 0;
};

/// An object in view that answers to a press or a click.
struct Tappable {
    Ref<SceneObject> object;
    Rect screenRect;
    /// Where a tap reaches it; none while it is covered.
    std::optional<Vec2> tapPoint;
    /// False for a control that is locked.
    bool interactable = true;
};

/// The hit test, and the sender of pointer events: at the start of each frame it turns the touches into calls of the
/// handlers in Pointer.h. Points and rectangles are screen pixels from the bottom left.
class UiEvents {
public:
    /// Every hit target under the point, the topmost first.
    static std::vector<SceneObject*> ObjectsAt(Vec2 point);
    static SceneObject* TopObjectAt(Vec2 point);
    /// Whether a graphic takes touches at the point. Areas in the world do not count.
    static bool IsOverUi(Vec2 point);
    /// The same where this finger is, or for the first finger or the mouse.
    static bool IsPointerOverUi(int fingerId);
    static bool IsPointerOverUi();

    /// The first finger as it is now or last was, and the object under it then.
    static PointerEvent LastPointerEvent();
    static Ref<SceneObject> FocusedObject();

    /// While off, no pointer events are sent; presses under way end without a click.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// How many pixels a finger must move before it drags.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// The point in the object's own coordinates.
    static Vec2 ScreenToLocal(const SceneObject& object, Vec2 point);
    static Vec2 WorldToScreen(const SceneObject& object, Vec3 point);
    /// The upright rectangle around the object's rectangle or area; of no size when it has neither.
    static Rect ScreenRect(const SceneObject& object);

    /// Both from back to front.
    static std::vector<VisibleText> VisibleTexts();
    static std::vector<Tappable> Tappables();
    /// Whether any graphic on or below the object shows on the screen, covered or not.
    static bool IsVisible(const SceneObject& object);
    /// A point where a tap lands on the object, on something below it in the tree, or on the control that it is part
    /// of (a button's caption stands for the button). None when it is covered or out of view.
    static std::optional<Vec2> TapPoint(const SceneObject& object);
};

} // namespace zorbel
