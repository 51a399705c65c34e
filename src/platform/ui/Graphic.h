#pragma once

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Alignment.h"

namespace zorbel {

class Canvas;
class DrawList;

/// Something that a canvas draws in the rectangle of its object, and that may take touches there, however
/// transparent it is.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool hitTarget = true;
    /// How far beyond the rectangle touches still count.
    Padding hitMargin;
    Material material;
    FIELDS(color, hitTarget, hitMargin, material)

    /// `matrix` leads from the object's own coordinates to the world. `tint` is `color` with the cross-fade and the
    /// alpha of the groups above already applied. Frames may go undrawn, so game logic must not depend on this call.
    virtual void Draw(DrawList& list, const Mat4& matrix, Color tint) = 0;

    /// The object's rectangle around its pivot; empty when it has none.
    Rect LocalRect() const;
    Canvas* GetCanvas() const;

    /// The cross-fade is a second colour, multiplied with `color`. A length of 0 sets it at once.
    void CrossFadeColor(Color target, float seconds, bool realTime = false);
    void CrossFadeAlpha(float target, float seconds, bool realTime = false);
    Color FadeColor() const;
    /// `color` times the cross-fade.
    Color ShownColor() const;

private:
    struct Fade {
        Color from{1, 1, 1, 1};
        Color to{1, 1, 1, 1};
        double start = 0;
        float seconds = 0;
        bool realTime = false;
    };
    Fade fade;
};

} // namespace zorbel
