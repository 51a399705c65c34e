/*
 * Holds the one SDL window with its OpenGL ES context and graphics device, and turns SDL's events
 * into input, pause, focus and quit calls. Open makes a visible window, while Device makes a
 * hidden one when there is no device yet; both fill the same shared state, which Close empties.
 * Mouse and finger positions are mapped through FitScreen, which also places the picture in
 * Present, so that a press lands on what is shown there.
 */
#include "platform/render/Window.h"

#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/WindowManager.h"
#include "platform/scene/Engine.h"

#include <SDL.h>
#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace zorbel {
namespace {

/// Leaves room for the title bar.
constexpr float SHARE_OF_DESKTOP = 0.92f;
constexpr int SMALLEST_SIDE = 160;
// The mouse shares the input feed with the fingers, so it needs an id of its own.
constexpr long MOUSE = -1;

/// Plain pointers, since the graphics driver may be gone by the time statics are destroyed.
struct {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GraphicsDevice* device = nullptr;
    // Set by Open alone, so that the hidden window made for drawing does not count as open.
    bool visible = false;
    /// Where the window was before it covered the screen by itself, with no window manager to do it.
    std::optional<SDL_Rect> framed;
} surface;

[[noreturn]] void Fail(std::string_view what, std::string_view remedy) {
    // The error text is taken before Close, whose own SDL calls may replace it.
    const std::string message = fmt::format("{} ({}); {}.", what, SDL_GetError(), remedy);
    Window::Close();
    throw std::runtime_error(message);
}

bool StartVideo(const char* driver) {
    // Hints are set before the video starts, so that it starts with them. The second keeps a touch
    // from coming again as a mouse click, which would press twice; the third lets the click that
    // gives the window the focus count as a press too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without the override, SDL_VIDEODRIVER in the environment would win over the driver asked
    // for. The reset brings the environment's choice back after such an override.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Without these there is none to find, and looking for one only makes the libraries print errors of their own above
/// ours.
bool MayHaveDisplay() {
    return SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

/// With no display SDL falls back on a driver that shows nothing, which is of use only to those who ask for it.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void CreateSurface(const std::string& title, Vec2i size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    surface.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL);
    if (surface.window)
        surface.context = SDL_GL_CreateContext(surface.window);
    // Without a window the context stays null as well, so one test covers both failures.
    if (!surface.context)
        Fail("Cannot draw with OpenGL ES 3.0", "install a graphics driver, such as the package libgl1-mesa-dri");
    surface.device = new GraphicsDevice;
}

Vec2i SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Screen::Size();
    // Never larger than the screen's own size. A screen of 1080 by 1920 on a usable desktop of
    // 1920 by 1200 may take 1104 of the height, a scale of 0.575, which makes the window 621 by
    // 1104.
    return glm::min(Screen::Size(), Window::FitScreen(Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP).Size());
}

void SetIcon(const Sprite& icon) {
    Bitmap picture = icon.ToBitmap();
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it; SDL keeps a copy of
    // its own for the window.
    SDL_Surface* surfaceOfIcon = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(surface.window, surfaceOfIcon);
    SDL_FreeSurface(surfaceOfIcon);
}

/// In the units of mouse events, which on a HiDPI desktop are not pixels.
Vec2 WindowSize() {
    Vec2i size;
    SDL_GetWindowSize(surface.window, &size.x, &size.y);
    return size;
}

// Turns y to count from the bottom and takes off the bars beside the picture. With a screen of
// 1080 by 1920 in a window of 1920 by 960, the picture is 540 wide from x 690, so (960, 240)
// becomes (540, 1440). A point on a bar falls outside the screen's range.
Vec2 ToScreenPoint(Vec2 fromTopLeft) {
    const Rect shown = Window::FitScreen(WindowSize());
    return (Vec2(fromTopLeft.x, WindowSize().y - fromTopLeft.y) - shown.Min()) / shown.Size() * Screen::Size();
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = ToScreenPoint(Vec2(event.x, event.y));
    // A release counts wherever it happens, so that a press dragged out of the safe area still
    // ends; only a new press must lie inside.
    if (event.state == SDL_RELEASED)
        InputFeed::Release(point, MOUSE);
    else if (Screen::SafeArea().Contains(point))
        InputFeed::Press(point, MOUSE);
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad has fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives finger positions as shares of the window, from 0 to 1.
    const Vec2 point = ToScreenPoint(Vec2(event.x, event.y) * WindowSize());
    if (event.type == SDL_FINGERMOTION)
        InputFeed::Move(point, event.fingerId);
    else if (event.type == SDL_FINGERUP)
        InputFeed::Release(point, event.fingerId);
    else if (Screen::SafeArea().Contains(point))
        InputFeed::Press(point, event.fingerId);
}

/// Without a window manager the system's full screen only pretends: the window keeps its size while the picture is
/// laid out for the whole screen. Then the window is made to cover the screen instead.
void ToggleFullScreen() {
    // A remembered frame means that the window was made to cover the screen by hand, so it is
    // undone by hand too.
    if (surface.framed) {
        SDL_SetWindowBordered(surface.window, SDL_TRUE);
        SDL_SetWindowSize(surface.window, surface.framed->w, surface.framed->h);
        SDL_SetWindowPosition(surface.window, surface.framed->x, surface.framed->y);
        surface.framed.reset();
        return;
    }
    const bool full = SDL_GetWindowFlags(surface.window) & SDL_WINDOW_FULLSCREEN;
    SDL_Rect desktop{};
    // The desktop's bounds are asked for last, and only when they are needed; if they cannot be
    // had, SDL's own full screen is used after all.
    if (full || HasWindowManager(surface.window) ||
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(surface.window), &desktop) != 0) {
        SDL_SetWindowFullscreen(surface.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Remembered before anything is changed, or the way back would lead to the covering size.
    SDL_Rect& framed = surface.framed.emplace();
    SDL_GetWindowPosition(surface.window, &framed.x, &framed.y);
    SDL_GetWindowSize(surface.window, &framed.w, &framed.h);
    SDL_SetWindowBordered(surface.window, SDL_FALSE);
    SDL_SetWindowPosition(surface.window, desktop.x, desktop.y);
    SDL_SetWindowSize(surface.window, desktop.w, desktop.h);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> KEYS = {{SDLK_ESCAPE, Key::Escape},
                                                    {SDLK_AC_BACK, Key::Escape},
                                                    {SDLK_RETURN, Key::Enter},
                                                    {SDLK_KP_ENTER, Key::Enter},
                                                    {SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete},
                                                    {SDLK_TAB, Key::Tab},
                                                    {SDLK_SPACE, Key::Space},
                                                    {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},
                                                    {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},
                                                    {SDLK_HOME, Key::Home},
                                                    {SDLK_END, Key::End},
                                                    {SDLK_e, Key::E},
                                                    {SDLK_t, Key::T},
                                                    {SDLK_q, Key::Q},
                                                    {SDLK_w, Key::W}};
    // Repeats are ignored, or holding the key would switch back and forth.
    if (event.keysym.sym == SDLK_F11 && event.state == SDL_PRESSED && !event.repeat)
        ToggleFullScreen();
    const auto key = KEYS.find(event.keysym.sym);
    if (key == KEYS.end())
        return;
    // A held key goes on pressing, as is wanted for Backspace or the arrows, but Escape counts
    // once however long it is held.
    if (event.state == SDL_RELEASED)
        InputFeed::ReleaseKey(key->second);
    else if (!event.repeat || key->second != Key::Escape)
        InputFeed::PressKey(key->second);
}

void SetPaused(bool paused) {
    // Several events may tell of the same change, such as restoring and then gaining the focus, so
    // only a real change is passed on.
    if (paused != Engine::IsPaused())
        Engine::SetPaused(paused);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    // Presses under way are cancelled, since their releases may never reach a window that is out
    // of view.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: InputFeed::CancelAll(); return SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Some window managers tell of no restoring, but a minimised window never has the focus.
        SetPaused(false);
        return Engine::SetFocused(true);
    // This does not pause, as a window without the focus may still be in view.
    case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::CancelAll(); return Engine::SetFocused(false);
    default: return;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Engine::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION: return InputFeed::Move(ToScreenPoint(Vec2(event.motion.x, event.motion.y)), MOUSE);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    default: return;
    }
}

/// The system's message box does not break lines by itself, and would run off the screen.
std::string BrokenIntoLines(const std::string& message) {
    constexpr int LONGEST_LINE = 64;
    std::string text, line;
    for (const std::string& word : Strings::Split(message, ' ', Strings::EmptyPieces::Drop)) {
        // The 1 is for the space between: a line of 60 still takes a word of 3, but one of 4 would
        // make 65 and starts a new line. A word longer than the limit gets a line to itself,
        // unbroken.
        if (!line.empty() && Strings::Length(line) + 1 + Strings::Length(word) > LONGEST_LINE)
            text += std::exchange(line, {}) + '\n';
        line += (line.empty() ? "" : " ") + word;
    }
    return text + line;
}

} // namespace

void Window::Open(const std::string& title, const Sprite& icon) {
    // This also does away with the hidden window, if Device has made one.
    Close();
    // The order matters: the environment is looked at before SDL is started, and the driver's name
    // is known only afterwards.
    if (!MayHaveDisplay() || !StartVideo(nullptr) || !HasDisplay()) {
        Close();
        throw std::runtime_error(
            "There is no display to open a window on; start the game from a desktop, or set DISPLAY.");
    }
    CreateSurface(title, SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    surface.visible = true;
    SDL_SetWindowMinimumSize(surface.window, SMALLEST_SIDE, SMALLEST_SIDE);
    SDL_GL_SetSwapInterval(1);
    if (icon)
        SetIcon(icon);
}

void Window::Close() {
    // Taken down in the reverse order of making: the device while its context still exists, then
    // the context, then its window. Each step allows for a part never made, so this also cleans up
    // after a failed start.
    delete surface.device;
    if (surface.context)
        SDL_GL_DeleteContext(surface.context);
    if (surface.window)
        SDL_DestroyWindow(surface.window);
    surface = {};
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() {
    return surface.visible;
}

void Window::BringForward() {
    if (!surface.window)
        return;
    SDL_RestoreWindow(surface.window);
    SDL_RaiseWindow(surface.window);
}

void Window::Minimise() {
    if (surface.window)
        SDL_MinimizeWindow(surface.window);
}

void Window::HandleEvents(double seconds) {
    SDL_Event event;
    // Waits for the first event only, and the loop below then takes what else has come without
    // waiting. Rounding up makes 0.0004 seconds a wait of 1 millisecond; rounded down it would be
    // none, and a caller in a loop would spin.
    if (seconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000))))
        Handle(event);
    while (SDL_PollEvent(&event))
        Handle(event);
}

namespace {
// Outside the shared state, so that closing the window does not set it back.
long picturesShown = 0;
} // namespace

void Window::Present() {
    Vec2i pixels;
    // The drawable size is in pixels, which on a HiDPI desktop are more than the window's own
    // units.
    SDL_GL_GetDrawableSize(surface.window, &pixels.x, &pixels.y);
    Graphics::DrawFrame(FitScreen(pixels));
    SDL_GL_SwapWindow(surface.window);
    ++picturesShown;
}

long Window::PicturesShown() {
    return picturesShown;
}

void Window::ShowMessage(const std::string& title, const std::string& message) {
    // With no window open the parent is null, which SDL allows.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), BrokenIntoLines(message).c_str(), surface.window);
}

GraphicsDevice& Window::Device() {
    // The reference returned holds until the next Close, which Open calls too, so it should not be
    // kept across either.
    if (!surface.device) {
        if (!StartVideo("offscreen"))
            Fail("Cannot draw without a display", "install the packages libegl1 and libgl1-mesa-dri");
        CreateSurface("", {1, 1}, SDL_WINDOW_HIDDEN);
    }
    return *surface.device;
}

bool Window::HasDevice() {
    return surface.device != nullptr;
}

Rect Window::FitScreen(Vec2 windowSize) {
    // The smaller scale shows the whole screen and leaves bars on the other axis. Rounding keeps
    // the edges on whole pixels: a picture 540 wide in a window 1001 wide would start at 230.5,
    // and starts at 230.
    const Vec2 scales = windowSize / Screen::Size();
    const Vec2 size = glm::round(Screen::Size() * std::min(scales.x, scales.y));
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return Rect::FromCorners(corner, corner + size);
}

} // namespace zorbel
