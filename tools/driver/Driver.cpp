/*
 * Runs scripts of commands against the game and advances it frame by frame. Each line's first word
 * picks a registered command, which gets the driver back as an argument and acts through its
 * methods. Waits, taps, drags and key presses all go through RunFrames, which checks the log after
 * each frame, so unless the driver is lenient a logged problem fails the line during which it
 * appeared.
 */
#include "driver/Driver.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiEvents.h"

#include <algorithm>

namespace zorbel::driver {
namespace {

constexpr int FRAMES_HELD = 3;
constexpr int FRAMES_OF_A_DRAG = 15;

/// Line breaks count as blanks, so that a script can quote any text.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Adds a parent before its children, and an inactive object hides its whole subtree. FindVisible
// relies on this order when it reverses the list.
void CollectNamed(SceneObject& tree, std::string_view path, std::vector<Ref<SceneObject>>& found) {
    if (!tree.IsActive())
        return;
    if (tree.PathEndsWith(path) && (UiEvents::IsVisible(tree) || UiEvents::TapPoint(tree)))
        found.push_back(tree);
    for (SceneObject* child : tree.ChildrenView())
        CollectNamed(*child, path, found);
}

} // namespace

Command::Command(std::string_view usage, std::size_t fewestArguments, std::size_t mostArguments, Function run)
    : usage(usage), fewestArguments(fewestArguments), mostArguments(mostArguments), run(run) {
    // Keeps a bare pointer, so a command must live as long as the list is used; those at namespace
    // scope do.
    All().push_back(this);
}

std::vector<const Command*>& Command::All() {
    // A local static is built on the first call, so commands in other files can register during
    // static initialisation, whatever order the files come in.
    static std::vector<const Command*> commands;
    return commands;
}

Driver::Driver(const Options& options) : isLenient(options.lenient), application(options.game) {
    // From here on the sound commands can tell what was played.
    Audio::TakeStarts();
}

void Driver::Run(std::string_view script) {
    for (const Line& line : ParseScript(script))
        Run(line);
}

void Driver::Run(const Line& line) {
    try {
        // The name is the usage up to its first blank: "desktop list|expect-opened TEXT" is found
        // as "desktop".
        const auto command = std::ranges::find(Command::All(), line.words[0].text, [](const Command* each) {
            return each->usage.substr(0, each->usage.find(' '));
        });
        if (command == Command::All().end())
            throw CommandFailed("there is no such command; --help lists them");
        const auto arguments = std::span(line.words).subspan(1);
        if (arguments.size() < (*command)->fewestArguments || arguments.size() > (*command)->mostArguments)
            throw CommandFailed(fmt::format("expected: {}", (*command)->usage));
        (*command)->run(*this, arguments);
        // Catches problems logged by a command that ran no frames.
        CheckLog();
    } catch (const std::exception& failure) {
        throw CommandFailed(fmt::format("line {}: {}: {}", line.number, line.text, failure.what()));
    }
}

void Driver::Finish() {
    Engine::Quit();
    CheckLog();
    log.CheckExpectedHaveCome();
}

void Driver::CheckLog() {
    if (!isLenient)
        log.CheckForProblems();
}

void Driver::Start() {
    // The flag is set before starting, so each command may call this and later calls do nothing.
    if (std::exchange(hasStarted, true))
        return;
    application.Start();
    RunFrames();
}

void Driver::RunFrames(int count) {
    for (; count > 0; --count) {
        // Tested anew for each frame, as a step may itself quit or pause the game.
        if (Engine::IsQuitRequested())
            Time::Skip(Time::STEP);
        else if (Engine::IsPaused())
            application.StepPaused();
        else
            application.Step();
        CheckLog();
    }
}

void Driver::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::FRAMES_PER_SECOND)));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the budget: with 2 frames it is tested three times around two
    // steps, and one that already holds costs no frame.
    for (double frames = seconds * Time::FRAMES_PER_SECOND; !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    InputFeed::Press(point);
    RunFrames(FRAMES_HELD);
    InputFeed::Release(point);
    RunFrames(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    InputFeed::Press(from);
    for (int frame = 1; frame <= FRAMES_OF_A_DRAG; ++frame) {
        RunFrames();
        // Frame 15 gives 15/15, so the last move lands exactly on the end point; the frame after
        // it lets the game see that position before the release.
        InputFeed::Move(Lerp(from, to, static_cast<float>(frame) / FRAMES_OF_A_DRAG));
    }
    RunFrames();
    InputFeed::Release(to);
    RunFrames(2);
}

void Driver::PressBack() {
    InputFeed::PressKey(Key::Escape);
    RunFrames(FRAMES_HELD);
    InputFeed::ReleaseKey(Key::Escape);
    RunFrames(2);
}

std::vector<Ref<SceneObject>> Driver::FindVisible(const Word& target) {
    std::vector<Ref<SceneObject>> found;
    if (target.isQuoted) {
        for (const VisibleText& each : UiEvents::VisibleTexts())
            if (OnOneLine(each.text) == target.text)
                found.push_back(each.object);
    } else {
        for (const auto& root : Scenes::AllRoots())
            CollectNamed(*root, target.text, found);
    }
    std::ranges::reverse(found);
    return found;
}

std::optional<Vec2> Driver::FindTapPoint(const Word& target) {
    // Passes over matches that can't be tapped, so the result may belong to a later one.
    for (const auto& object : FindVisible(target))
        if (const auto point = UiEvents::TapPoint(*object))
            return point;
    return std::nullopt;
}

} // namespace zorbel::driver
