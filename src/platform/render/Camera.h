#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// An orthographic view of the world, centred on its object. Screen points are pixels of the logical surface and
/// viewport points run from 0 to 1, both from the bottom left. In all three, z is measured from the camera.
class Camera : public Component {
public:
    /// Half of the height that it sees, in world units.
    float orthographicSize = 4;
    /// The part of the screen that it draws to, from 0 to 1.
    Rect viewport{0, 0, 1, 1};
    /// Cameras draw in rising order of depth.
    float depth = 0;
    /// One bit for each object layer that it sees.
    int cullingMask = -1;
    /// Whether it first fills its viewport with `backgroundColor`.
    bool clear = true;
    Color backgroundColor{0, 0, 0, 1};
    FIELDS(orthographicSize, viewport, depth, cullingMask, clear, backgroundColor)

    Camera();
    ~Camera() override;

    /// The oldest enabled camera whose object has the tag "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Camera*> All();

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// The upright rectangle around what it sees, in world coordinates.
    Rect WorldRect() const;
    /// From world coordinates to -1..1 across the viewport.
    Mat4 ViewProjection() const;

    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(Vec3(point, 0)); }
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
};

} // namespace zorbel
