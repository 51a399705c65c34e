/*
 * Keeps the size of the logical surface in two values of this file, from which the safe area, the
 * density and the captured picture follow.
 */
#include "platform/render/Screen.h"

#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Window.h"

namespace zorbel {
namespace {

constexpr float PHONE_WIDTH_INCHES = 2.7f;

int surfaceWidth = 720;
int surfaceHeight = 1280;

} // namespace

int Screen::Width() {
    return surfaceWidth;
}

int Screen::Height() {
    return surfaceHeight;
}

Vec2 Screen::Size() {
    return Vec2(surfaceWidth, surfaceHeight);
}

Rect Screen::SafeArea() {
    return Rect::FromCorners({0, 0}, Size());
}

float Screen::Dpi() {
    // The shorter side counts, so a surface turned on its side gives the same: 720 by 1280 is 720
    // / 2.7, about 267.
    return std::min(surfaceWidth, surfaceHeight) / PHONE_WIDTH_INCHES;
}

Bitmap Screen::Capture() {
    return Window::Device().Capture(Width(), Height(), [] { Graphics::DrawFrame(Rect::FromCorners({0, 0}, Size())); });
}

void Screen::SetSize(int width, int height) {
    surfaceWidth = width;
    surfaceHeight = height;
}

} // namespace zorbel
