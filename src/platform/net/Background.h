#pragma once

#include "platform/scene/Event.h"

#include <functional>

namespace zorbel {

/// Runs blocking work on a thread of its own, and the action that it returns on the main thread in a later frame. The
/// thread never keeps the game from ending, so the work must use only what it holds itself, and must not throw.
void RunInBackground(std::function<Action()> work);

} // namespace zorbel
