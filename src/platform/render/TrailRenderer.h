#pragma once

#include "platform/render/LineRenderer.h"

#include <deque>

namespace zorbel {

/// A ribbon that starts at the object and follows the way it came.
class TrailRenderer : public RibbonRenderer {
public:
    /// Seconds of game time for which a point of the way stays.
    float time = 0.3f;
    float minVertexDistance = 0.05f;
    bool emitting = true;
    FIELDS(time, minVertexDistance, emitting)

    /// Forgets the way so far; call it after putting the object somewhere else.
    void Clear() { points.clear(); }
    int PositionCount() const { return static_cast<int>(points.size()); }

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    void OnAfterFrame() override;
    void OnDisable() override { Clear(); }

    std::deque<Point> points; // The newest first.
};

} // namespace zorbel
