#pragma once

#include "platform/scene/Event.h"

#include <functional>

namespace zorbel {

/// Runs blocking work on a thread of its own, and the action that it returns on the main thread in a later frame. The
/// thread never keeps the game from ending, so the work must use only what it holds itself, and must not throw.
void RunInBackground(std::function<Action()> work);
/// The same, for work that the game itself does and only moves off the main thread, such as decoding a picture: while
/// the clock is simulated, as under the driver and in tests, its action comes in the next frame without fail, that
/// frame waiting for it if need be, so that a script's outcome does not depend on the machine's speed.
void RunAside(std::function<Action()> work);

} // namespace zorbel
