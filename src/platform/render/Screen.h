#pragma once

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace zorbel {

/// The one logical surface that the game lays itself out on. Its size is set before the first scene loads and stays:
/// a window of another size shows the same picture, drawn at the window's own resolution.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part that no notch or system bar covers, in pixels.
    static Rect SafeArea();
    /// That of a phone whose screen has this many pixels, so that distances given in inches feel the same.
    static float Dpi();

    /// Draws the scenes as they are now and reads the picture back, at the logical size. With no window, this opens a
    /// drawing context that needs no display. Throws `std::runtime_error` when there can be none.
    static Bitmap Capture();

    static void SetSize(int width, int height);
};

} // namespace zorbel
