/*
 * Scans the current touches each frame and raises one shared event for each with exactly two taps.
 */
#include "foundation/input/DoubleClickDetecter.h"

#include "platform/input/Input.h"

namespace zorbel {

COMPONENT(DoubleClickDetecter);

void DoubleClickDetecter::OnFrame() {
    for (const Touch& touch : Input::Touches())
        if (touch.tapCount == 2)
            onDoubleClick.Raise();
}

} // namespace zorbel
