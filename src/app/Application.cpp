/*
 * Brings the platform services up in a fixed order, drives the engine frame by frame and closes
 * everything again. In `Run`, `WaitForFrames` turns elapsed real time into a number of due frames
 * through the pacer, the engine steps that often, and the window then shows the result once.
 * Signals only raise a flag, which the waiting code polls. Time is measured in
 * `TakeElapsedSeconds`, where each call also starts the next interval.
 */
#include "app/Application.h"

#include "platform/assets/Content.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/AppInfo.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/Desktop.h"
#include "platform/services/NativeAlert.h"
#include "platform/services/Notifications.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SettingsFile.h"

#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <random>
#include <stdexcept>
#include <utility>

namespace zorbel {
namespace {

constexpr int FIRST_SCENE = 0;
/// How soon a minimised game notices a signal.
constexpr double PAUSED_WAIT_SECONDS = 0.25;

std::atomic<bool> signalled = false;

void QuitOnSignals() {
    // A handler can interrupt any code, so it must not log, allocate or lock. The lambda captures
    // nothing, because `std::signal` takes a plain function pointer.
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { signalled = true; });
}

[[noreturn]] void ThrowContentMissing() {
    throw std::runtime_error(
        fmt::format("The game's content is missing from {}; build it with scripts/run, or install the game again.",
                    Content::Root().string()));
}

void TellPlayer(const std::string& message) {
    Log::Warning("{}", message);
    // The text is captured by value, so the posted function does not depend on the caller's
    // string.
    Engine::Post([message] {
        if (Window::IsOpen())
            Window::ShowMessage(AppInfo::NAME, message);
    });
}

} // namespace

Application::Application(const Options& options) {
    // The save and the settings are read before the log's file can open, and what they tell belongs in it too.
    Log::HoldForFile();
    if (!Content::Find("art/sprites.index"))
        ThrowContentMissing();
    if (!options.dataFolder.empty())
        Paths::Override(options.dataFolder);
    SettingsFile::Load();
    Screen::SetSize(options.size.x, options.size.y);
    Device::SetLocale(options.locale.empty() ? Device::HostLocale() : options.locale);
    // The optional is tested, not the number, so a given seed of 0 is used as it is.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    // Ahead of the log, which a second copy of the game must leave to the first.
    Prefs::Open(TellPlayer);
    Log::OpenFile(Paths::Data() / "zorbel.log");
    if (options.window) {
        Window::Open(AppInfo::NAME, Sprite::Find("app_icon"));
        NativeAlert::SetPresenter(NativeAlert::PresentMessageBox);
        Desktop::Get().AllowOpener();
        Audio::Open(Audio::Output::Device);
        Engine::pausing.Add(Audio::SetSuspended);
        QuitOnSignals();
    }
}

Application::~Application() {
    // A game that has already quit must not run its quit step a second time.
    if (!Engine::IsQuitting())
        Engine::Quit();
    Prefs::Close();
    Audio::Close();
    Window::Close();
}

void Application::Start() {
    if (!Scenes::LoadNow(FIRST_SCENE))
        ThrowContentMissing();
    // The result is dropped on purpose: the time spent on loading must not reach the pacer as
    // frames owed.
    TakeElapsedSeconds();
}

void Application::Run() {
    while (int frames = WaitForFrames()) {
        // A quit request ends the batch early: with 3 frames due and the request made in the
        // first, the other two do not run.
        while (frames-- > 0 && !Engine::IsQuitRequested())
            Engine::Step();
        Window::Present();
    }
}

void Application::Step() {
    if (!Window::IsOpen())
        return Engine::Step();
    // No time is skipped here, so that a script has the same outcome whether it is watched or not.
    do {
        Window::HandleEvents(pacer.SecondsUntilDue());
    } while (pacer.Advance(TakeElapsedSeconds()).frames == 0);
    if (signalled)
        Engine::RequestQuit();
    Engine::Step();
    Window::Present();
}

void Application::StepPaused() {
    Time::Skip(Time::STEP);
    Notifications::Get().Deliver();
    if (Window::IsOpen())
        Window::HandleEvents(Time::STEP);
}

int Application::WaitForFrames() {
    Window::HandleEvents();
    while (!signalled && !Engine::IsQuitRequested()) {
        if (Engine::IsPaused()) {
            // Paused time goes to `Time::Skip` in full and never to the pacer, so no frames are
            // owed for it on return.
            Time::Skip(TakeElapsedSeconds());
            Notifications::Get().Deliver();
            Window::HandleEvents(PAUSED_WAIT_SECONDS);
            continue;
        }
        const FramePacer::Due due = pacer.Advance(TakeElapsedSeconds());
        // After a stall of 8.5 frames with nothing owed before, the pacer answers 5 frames and 3
        // frames' worth of skipped seconds, and keeps half a frame owed.
        Time::Skip(due.skippedSeconds);
        if (due.frames > 0)
            return due.frames;
        Window::HandleEvents(pacer.SecondsUntilDue());
    }
    return 0;
}

double Application::TakeElapsedSeconds() {
    const auto now = std::chrono::steady_clock::now();
    // `std::exchange` stores the new time and hands back the old one, so no time is counted twice
    // or lost between calls.
    return std::chrono::duration<double>(now - std::exchange(lastLook, now)).count();
}

} // namespace zorbel
