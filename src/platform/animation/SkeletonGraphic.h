#pragma once

#include "platform/ui/Graphic.h"

namespace zorbel {

/// Draws the `Skeleton` of its object on a canvas, with its root on the object's pivot.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { hitTarget = false; }

    void Draw(DrawList& list, const Mat4& matrix, Color tint) override;
};

} // namespace zorbel
