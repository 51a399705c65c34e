#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <vector>

namespace zorbel {

class Camera;
class Graphic;
class PointerArea;
class SceneObject;

/// Everything that shows or takes touches at this moment, back to front. It holds plain pointers, so it must not be
/// kept while game code runs.
class UiSnapshot {
public:
    /// A rectangle in its own coordinates, and the way from there to the screen.
    struct Region {
        Rect rect;
        Mat4 matrix{1};
        /// Null when world coordinates are screen pixels.
        const Camera* camera = nullptr;

        /// None while the region is scaled to nothing.
        std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
        bool Contains(Vec2 screenPoint) const;
        Rect ScreenRect() const;
    };

    /// A graphic, an area in the world, or the bare rectangle of a scroll view.
    struct Surface {
        SceneObject* object = nullptr;
        Graphic* graphic = nullptr;
        const PointerArea* area = nullptr;
        Region region;
        float alpha = 0;
        bool takesTouches = false;
        /// The innermost mask around it, or -1.
        int clip = -1;
    };

    UiSnapshot();

    const std::vector<Surface>& Surfaces() const { return surfaces; }
    bool IsHit(const Surface& surface, Vec2 screenPoint) const;
    const Surface* TopAt(Vec2 screenPoint) const;
    /// The part of the surface's screen rectangle that the screen and its masks leave; of no size when none is.
    Rect ShownRect(const Surface& surface) const;

private:
    class Collector;

    struct Clip {
        Region region;
        int outer = -1;
    };

    std::vector<Surface> surfaces;
    std::vector<Clip> clips;
};

} // namespace zorbel
