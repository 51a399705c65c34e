/*
 * Drives each frame through a fixed order of hooks, lifecycle steps, delayed calls and routines,
 * and passes pausing, focus and quitting on to the components. Code elsewhere joins a frame by
 * making a `FrameHook` for a phase. Other threads hand in work with `Post`, which waits in a
 * locked mailbox until `Step` runs it. `RequestQuit` just raises a flag, while `Quit` does the
 * tearing down.
 */
#include "platform/scene/Engine.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneRequests.h"
#include "platform/scene/Scheduler.h"

#include <atomic>
#include <mutex>

namespace zorbel {
namespace {

auto& HooksOf(Phase phase) {
    // A static inside the function exists from its first use, so a `FrameHook` that is itself a
    // static in another file can register at any time. The size relies on `Commit` being the last
    // phase.
    static std::vector<void (*)()> hooks[static_cast<int>(Phase::Commit) + 1];
    return hooks[static_cast<int>(phase)];
}

struct Mailbox {
    std::mutex mutex;
    std::vector<Action> actions;
};

/// Never freed, since a worker may still post while the program ends.
Mailbox& mailbox = *new Mailbox;
std::atomic<bool> quitRequested = false;
bool isPaused = false, isQuitting = false;
/// Game time, in steps, that no fixed step has covered yet.
float unsteppedTime = 0;

void RunPhase(Phase phase) {
    for (const auto hook : HooksOf(phase))
        Guarded(nullptr, hook);
}

void RunPosted() {
    std::unique_lock lock(mailbox.mutex);
    // Takes the whole list and runs it unlocked, so that an action may call `Post` without a
    // deadlock. What it posts runs in the next frame.
    const auto actions = std::exchange(mailbox.actions, {});
    lock.unlock();
    for (const Action& action : actions)
        Guarded(nullptr, action);
}

void RunStep(Lifecycle::Step step) {
    // Before every step, so that a component made since the last one gets its start first.
    Lifecycle::RunStarts();
    Lifecycle::RunStep(step);
}

void RunFixedSteps() {
    // What is left over carries on to the next frame: 2.5 steps of time run two steps and keep
    // 0.5, and a short frame may run none.
    for (unsteppedTime += Time::Delta() / Time::STEP; unsteppedTime >= 1; unsteppedTime -= 1) {
        RunStep(Lifecycle::Step::Fixed);
        RunPhase(Phase::Physics);
        Scheduler::ResumeRoutines(Wait::Kind::FixedStep);
    }
}

} // namespace

FrameHook::FrameHook(Phase phase, void (*work)()) {
    HooksOf(phase).push_back(work);
}

namespace Engine {

Event<bool> pausing;

void Step() {
    Time::Advance();
    RunPhase(Phase::Begin);
    RunPosted();
    Guarded(nullptr, SceneRequests::RunNextRequest);
    Lifecycle::RunStarts();
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointers);
    RunFixedSteps();
    RunStep(Lifecycle::Step::Frame);
    RunPhase(Phase::Tweens);
    Scheduler::RunDueCalls();
    Scheduler::ResumeRoutines(Wait::Kind::Frame);
    RunPhase(Phase::Animation);
    RunStep(Lifecycle::Step::AfterFrame);
    RunPhase(Phase::Particles);
    RunPhase(Phase::Layout);
    Scheduler::ResumeRoutines(Wait::Kind::EndOfFrame);
    RunStep(Lifecycle::Step::EndOfFrame);
    Lifecycle::FinishFrame();
    RunPhase(Phase::Audio);
    RunPhase(Phase::Commit);
}

void Post(Action action) {
    const std::lock_guard lock(mailbox.mutex);
    mailbox.actions.push_back(std::move(action));
}

void SetPaused(bool paused) {
    // The flag changes before anyone is told, so handlers that ask `IsPaused` see the new state.
    // Setting the same state again does nothing.
    if (std::exchange(isPaused, paused) == paused)
        return;
    pausing.Raise(paused);
    Lifecycle::NotifyPause(paused);
    RunPhase(Phase::Commit);
}

bool IsPaused() {
    return isPaused;
}
void SetFocused(bool focused) {
    Lifecycle::NotifyFocus(focused);
}
void RequestQuit() {
    quitRequested = true;
}
bool IsQuitRequested() {
    return quitRequested;
}
bool IsQuitting() {
    return isQuitting;
}

void Quit() {
    // Set first, so that a `Quit` called from a component's `OnQuit` or `OnDestroy` returns at
    // once.
    if (std::exchange(isQuitting, true))
        return;
    // Components hear of the quitting while the scene still stands, and only then is it destroyed.
    Lifecycle::NotifyQuit();
    SceneRequests::DestroyEverything();
    Lifecycle::FinishFrame();
    RunPhase(Phase::Commit);
}

} // namespace Engine
} // namespace zorbel
