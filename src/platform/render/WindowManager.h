#pragma once

struct SDL_Window;

namespace zorbel {

/// Whether something on the desktop answers a window's requests to be full screen. Where none does, as on a bare X
/// server, the window has to cover the screen by itself. Answers true on desktops other than X11.
bool HasWindowManager(SDL_Window* window);

} // namespace zorbel
