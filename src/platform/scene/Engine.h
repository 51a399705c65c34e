#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Guarded.h"

namespace zorbel {

/// The points at which the engine's modules work, in the order of a frame. The comments give what the core does
/// between them.
enum class Phase {
    Begin,
    // Posted actions, scene loads, OnStart.
    Input,
    Pointers,
    // OnFixedStep. It and Physics run once for each `Time::STEP` of game time.
    Physics,
    // OnFrame.
    Tweens,
    // Components' delayed calls, then routines.
    Animation,
    // OnAfterFrame.
    Particles,
    Layout,
    // Routines waiting for the end of the frame, OnEndOfFrame, destruction.
    Audio,
    Commit,
};

/// Joins a module to the frame: `static FrameHook hook(Phase::Tweens, &UpdateTweens);`.
struct FrameHook {
    FrameHook(Phase phase, void (*work)());
};

/// The frame and the life of the app. Drawing is no part of it.
namespace Engine {

/// Runs one frame.
void Step();
/// Runs the action at the start of the next frame. Any thread may call this.
void Post(Action action);

/// Tells every created component, in creation order, then runs `Phase::Commit`.
void SetPaused(bool paused);
bool IsPaused();
void SetFocused(bool focused);

/// Asks the loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();
/// For the loop: runs `OnQuit`, destroys every object and runs `Phase::Commit`.
void Quit();
bool IsQuitting();

/// Raised ahead of the components' `OnPause`.
extern Event<bool> pausing;

} // namespace Engine
} // namespace zorbel
