#pragma once

#include "app/FramePacer.h"
#include "platform/core/Math.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zorbel {

/// The game as a program: start-up, the loop and shutdown. There is one in a process. The driver uses it too, mostly
/// without a window.
class Application {
public:
    struct Options {
        /// Empty for the user's usual folders.
        std::filesystem::path dataFolder;
        /// Of the logical screen.
        Vec2i size{1080, 1920};
        std::optional<std::uint32_t> seed;
        bool window = true;
        /// Such as "fr_FR"; empty for that of the desktop.
        std::string locale;
    };

    /// Checks the content and opens the settings, the store and the window, but runs no game code yet. Throws
    /// `std::runtime_error` with one line for the player.
    explicit Application(const Options& options);
    /// Runs the quit step and closes everything.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Loads the first scene.
    void Start();
    /// Runs the game in its window until that is closed, the game quits, or a signal asks it to end.
    void Run();
    /// Runs exactly one frame: at once without a window, and with one at normal speed and shown.
    void Step();
    /// A frame's time while the game is minimised: what comes due is delivered and, with a window, its events are
    /// handled for that long.
    void StepPaused();

private:
    /// Handles the window's events until frames are due, and answers how many; 0 when it is time to quit.
    int WaitForFrames();
    double TakeElapsedSeconds();

    FramePacer pacer;
    std::chrono::steady_clock::time_point lastLook = std::chrono::steady_clock::now();
};

} // namespace zorbel
