#pragma once

#include "platform/scene/Component.h"

/// Keeps the routines and delayed calls of all components. For the engine only.
namespace zorbel::Scheduler {

/// Sums of frame times fall a hair short of the round delays that they should meet.
inline constexpr double TIME_TOLERANCE = 1e-6;

RoutineHandle Start(Component& owner, Routine routine);
void StopRoutinesOf(const Component& owner);
/// Resumes the routines that wait for this point of the frame: `Frame`, `FixedStep` or `EndOfFrame`.
void ResumeRoutines(Wait::Kind point);

/// A negative interval means once.
void AddCall(Component& owner, float delay, float interval, Action action, std::string_view name);
void CancelCalls(const Component& owner, std::string_view name);
bool HasCalls(const Component& owner, std::string_view name);
void RunDueCalls();

} // namespace zorbel::Scheduler
