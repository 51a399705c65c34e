#pragma once

#include "app/Application.h"
#include "driver/LogWatch.h"
#include "driver/Script.h"
#include "platform/scene/SceneObject.h"

#include <filesystem>
#include <functional>
#include <span>

namespace zorbel::driver {

/// Plays one life of the game's process: runs its frames, touches its screen and watches its log. Whatever goes wrong
/// throws `CommandFailed`. Points are screen pixels from the bottom left.
class Driver {
public:
    static constexpr double DEFAULT_DEADLINE = 30;

    struct Options {
        Application::Options game{.size = {720, 1280}, .seed = 1, .window = false, .locale = "en_US"};
        /// Logged errors and caught failures are only printed. For looking at unfinished work.
        bool lenient = false;
    };

    explicit Driver(const Options& options);

    /// Runs commands; a failure names its line.
    void Run(std::string_view script);
    void Run(const Line& line);
    /// Runs the quit step and the last checks.
    void Finish();

    void Start();
    bool HasStarted() const { return hasStarted; }
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False if the condition has not come true by the deadline.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = DEFAULT_DEADLINE);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressBack();

    /// The objects in view that a target means, the topmost first.
    static std::vector<Ref<SceneObject>> FindVisible(const Word& target);
    /// Where a tap reaches the target; none while it is covered or out of view.
    static std::optional<Vec2> FindTapPoint(const Word& target);

    LogWatch log;
    /// Set by a command that the game has quit under while it had seconds still to play. The next life of the game runs
    /// the same line again for those seconds, as a player who opens the game again.
    double secondsLeftToPlay = 0;

private:
    void CheckLog();

    bool isLenient;
    bool hasStarted = false;
    Application application;
};

/// A command of the scripts: `const Command BACK("back", 0, 0, &Back);` in any file of the driver.
struct Command {
    using Arguments = std::span<const Word>;
    using Function = void (*)(Driver&, Arguments);

    /// `usage` is the command's name followed by its arguments.
    Command(std::string_view usage, std::size_t fewestArguments, std::size_t mostArguments, Function run);

    static std::vector<const Command*>& All();

    std::string_view usage;
    std::size_t fewestArguments, mostArguments;
    Function run;
};

/// Undoes `read-only-save` and `read-only-folder` on the save in `folder` and the folder, however the script left them,
/// so that the folder can go.
void MakeSaveWritable(const std::filesystem::path& folder);

} // namespace zorbel::driver
