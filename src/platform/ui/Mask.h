#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace zorbel {

class DrawList;

/// Shows the objects below it only inside its rectangle, and lets them be touched only there. With an `Image` on the
/// same object, it takes the shape of the sprite (of a sliced one, the rounding of its corners).
class Mask final : public Component {
public:
    /// Whether the object's own image is drawn as well.
    bool showGraphic = true;
    float cornerRadius = 0;
    FIELDS(showGraphic, cornerRadius)

    /// To be matched by `DrawList::PopClip`.
    void PushClip(DrawList& list, const Mat4& matrix) const;
};

} // namespace zorbel
