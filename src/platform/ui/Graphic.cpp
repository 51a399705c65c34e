/*
 * Keeps a cross-fade as two end colours, a start time and a length, and works out the current
 * colour whenever it is asked for, so nothing has to run each frame.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace zorbel {

COMPONENT(Graphic);

namespace {

double Now(bool realTime) {
    return realTime ? Time::Unscaled() : Time::Scaled();
}

} // namespace

Rect Graphic::LocalRect() const {
    const auto rect = Owner().Rect();
    return rect ? rect->LocalRect() : Rect();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(Owner());
}

void Graphic::CrossFadeColor(Color target, float seconds, bool realTime) {
    // `FadeColor` is read before the old fade is overwritten, so a fade that interrupts another
    // starts from the colour reached so far.
    fade = {FadeColor(), target, Now(realTime), seconds, realTime};
}

void Graphic::CrossFadeAlpha(float target, float seconds, bool realTime) {
    CrossFadeColor(fade.to.WithAlpha(target), seconds, realTime);
}

Color Graphic::FadeColor() const {
    if (fade.seconds <= 0)
        return fade.to;
    return Lerp(fade.from, fade.to, static_cast<float>(Now(fade.realTime) - fade.start) / fade.seconds);
}

Color Graphic::ShownColor() const {
    return color * FadeColor();
}

} // namespace zorbel
