/*
 * Registers each camera for its whole life and converts points between screen, viewport and world.
 * `ViewToWorld` is the one matrix behind the world conversions: `ViewProjection` is its inverse
 * and `WorldRect` the box around its image. Screen points pass through viewport coordinates on the
 * way in and out.
 */
#include "platform/render/Camera.h"

#include "platform/render/Box.h"
#include "platform/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace zorbel {
namespace {

// Oldest first. Never destroyed: templates that are kept in statics may outlive any other static.
std::vector<Camera*>& Registry() {
    static auto& registry = *new std::vector<Camera*>;
    return registry;
}

/// From -1..1 across the viewport to world coordinates. The object's scale does not count.
Mat4 ViewToWorld(const Camera& camera) {
    // Built from position and rotation alone, then stretched to the half size of the view. With
    // `orthographicSize` 4 and an aspect of 2, the corner (1, 1) lies 8 to the right and 4 up from
    // the camera.
    const Mat4 placed = glm::translate(Mat4(1), camera.Owner().Position()) * glm::mat4_cast(camera.Owner().Rotation());
    return glm::scale(placed, {camera.orthographicSize * camera.Aspect(), camera.orthographicSize, 1});
}

} // namespace

COMPONENT(Camera);

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Registry())
        if (camera->IsActiveAndEnabled() && camera->Owner().tag == "MainCamera")
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    std::ranges::copy_if(Registry(), std::back_inserter(cameras), &Camera::IsActiveAndEnabled);
    // Cameras of equal depth stay in the order they were created, so the drawing order does not
    // flicker between calls.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    return Rect::FromCorners(viewport.Min() * Screen::Size(), viewport.Max() * Screen::Size());
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Rect Camera::WorldRect() const {
    // For a turned camera this is larger than the view: a square view of half size 4 turned by 45
    // degrees reaches about 5.66 each way.
    return Box::Around({-1, -1, 2, 2}, ViewToWorld(*this)).ToRect();
}

Mat4 Camera::ViewProjection() const {
    return glm::inverse(ViewToWorld(*this));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // Takes 0..1 to -1..1, so 0.25 becomes -0.5. z is not scaled and stays a distance in world
    // units.
    return Vec3(ViewToWorld(*this) * Vec4(Vec2(point) * 2.f - 1.f, point.z, 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    // The matrix has no perspective, so w stays 1 and needs no division.
    const Vec4 seen = ViewProjection() * Vec4(point, 1);
    return {(Vec2(seen) + 1.f) / 2.f, seen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    // Points outside the viewport are not clamped. If it starts at pixel 100 and is 200 wide, 150
    // gives 0.25 and 50 gives -0.25.
    return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

} // namespace zorbel
