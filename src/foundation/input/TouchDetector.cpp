/*
 * Pairs pointer releases and raises the event when the second follows closely in time and place.
 */
#include "foundation/input/TouchDetector.h"

#include "platform/input/Input.h"

namespace zorbel {

COMPONENT(TouchDetector);

void TouchDetector::OnFrame() {
    if (!IsEnable || !Input::PointerUp())
        return;
    // Taking the time out also empties it, so a second release that comes too late or too far away
    // is dropped, and the third starts a new pair.
    const auto firstTapTime = std::exchange(lastTapTime, {});
    if (!firstTapTime) {
        lastTapTime = Time::Unscaled();
        lastTapPosition = Input::PointerPosition();
        return;
    }
    const Vec2 apart = Input::PointerPosition() - lastTapPosition;
    if (Time::Unscaled() - *firstTapTime <= TIME_OFFSET && Dot(apart, apart) <= DISTANCE_OFFSET)
        onDoubleTap.Raise();
}

} // namespace zorbel
