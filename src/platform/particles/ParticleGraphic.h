#pragma once

#include "platform/ui/Graphic.h"

namespace zorbel {

/// Draws the `ParticleSystem` of its object on a canvas.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { hitTarget = false; }

    void Draw(DrawList& list, const Mat4& matrix, Color tint) override;
};

} // namespace zorbel
