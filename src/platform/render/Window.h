#pragma once

#include "platform/core/Math.h"

#include <string>

namespace zorbel {

class GraphicsDevice;
class Sprite;

/// The desktop window, which shows the logical screen as large as fits, with black bars where their shapes differ. It
/// passes the player's input to `InputFeed`, and minimising, focus and closing to `Engine`. F11 toggles full screen.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.0.
    static void Open(const std::string& title, const Sprite& icon);
    static void Close();
    static bool IsOpen();
    /// Restores a minimised window and raises it above the others.
    static void BringForward();
    /// As the player's minimising, where the desktop has a place for minimised windows.
    static void Minimise();

    /// Handles what has happened, first waiting up to `seconds` for something to happen.
    static void HandleEvents(double seconds = 0);
    /// Draws the frame and shows it.
    static void Present();
    /// The pictures shown so far. Frames run at a fixed rate whatever the display does, so this tells how fast it is.
    static long PicturesShown();
    static void ShowMessage(const std::string& title, const std::string& message);

    /// The window's device or, when there is no window, one that needs no display, made on first use.
    static GraphicsDevice& Device();
    /// Whether there is a device yet: a window's, or one made by `Device`.
    static bool HasDevice();

    /// Where the logical screen lies in a window of that size.
    static Rect FitScreen(Vec2 windowSize);
};

} // namespace zorbel
