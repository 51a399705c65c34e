/*
 * Gets the native window from SDL and, on X11, looks for the property by which a window manager
 * announces itself, answering yes where SDL tells nothing.
 */
#include "platform/render/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zorbel {

bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct it is to fill, so it has to be set
    // before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info))
        return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        // A running manager names its own window on the root window.
        Display* display = info.info.x11.display;
        // True looks up the atom without creating it, so None means that nobody on this server has
        // used the name.
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == None)
            return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // A missing property also gives Success, so it takes the count of 1 to show that it is
        // there.
        const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &after, &data) == Success &&
                           count == 1;
        if (data)
            XFree(data);
        return named;
    }
#endif
    return true;
}

} // namespace zorbel
