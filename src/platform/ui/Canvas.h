#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

#include <optional>

namespace zorbel {

/// `Camera` fills a camera's view and sorts among its sprites. `Overlay` fills the screen above all cameras, with
/// screen pixels as its world coordinates. `World` stays where and as large as it was put.
ENUM(CanvasMode, Camera, Overlay, World);

/// Draws the graphics of its object and all below it in tree order, as one renderer, and lets them be touched. The
/// topmost canvas of a tree is its root: it decides the mode and, unless it is in the world, sizes and places its
/// object. A canvas inside another takes its part of the tree out to a sorting layer and order of its own.
class Canvas final : public Renderer {
public:
    CanvasMode mode = CanvasMode::Camera;
    /// None means the main camera; without that too, the canvas is an overlay.
    MaybeRef<Camera> camera;
    /// How far in front of the camera it stands.
    float planeDistance = 10;
    /// For a nested canvas: off, it is drawn in its place in the tree like any other object.
    bool overrideSorting = true;
    /// Off, touches pass through its graphics. Nested canvases go by their own switch.
    bool hitTest = true;
    FIELDS(mode, camera, planeDistance, overrideSorting, hitTest)

    Canvas();

    /// The nearest canvas on or above the object, or null.
    static Canvas* Of(const SceneObject& object);
    /// Brings every root canvas and every layout up to date now instead of at the end of the frame.
    static void UpdateAll();

    Canvas& Root();
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// Whether it is drawn as a renderer of its own: a root, or overriding its sorting, with no disabled canvas above.
    bool SortsByItself() const;
    /// The camera that shows it; null for an overlay.
    Camera* ViewCamera() const;
    /// Screen pixels to one unit of the root canvas.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point) const;

    /// Sizes and places a root canvas for its camera or the screen. Happens by itself in every frame.
    void FitToView();

    void Draw(DrawList& list) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& viewer) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    bool fitted = false;
};

/// Says how large a unit of a root canvas is. A canvas without one behaves as with the defaults.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 DEFAULT_REFERENCE{1080, 1920};

    Vec2 referenceResolution = DEFAULT_REFERENCE;
    /// 0 keeps the reference width and 1 the reference height. Unset, the whole reference always fits on the screen.
    std::optional<float> match;
    FIELDS(referenceResolution, match)

    /// Screen pixels to one unit, for a view of this many pixels.
    float ScaleFor(Vec2 pixels) const;
};

/// Fades, locks or lets touches through everything on and below its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Off, the buttons and other controls below do not respond, though they still stop touches.
    bool interactable = true;
    /// Off, touches pass through.
    bool blocksTouches = true;
    bool ignoreParentGroups = false;
    FIELDS(alpha, interactable, blocksTouches, ignoreParentGroups)

    static bool AllowsInteraction(const SceneObject& object);
};

} // namespace zorbel
