/*
 * Answers touch questions straight from the platform's input, while a singleton device notes,
 * frame by frame, where touch 0 began. The helpers reach for that device before they read a touch,
 * so that it exists once questions are asked. Until it has seen a touch begin, distances count
 * from the zero point.
 */
#include "foundation/input/QelTouchInput.h"

#include "platform/input/Input.h"

namespace zorbel {

COMPONENT(QelTouchInputDevice);

namespace {

constexpr float MOVED_PIXELS = 0.1f;
constexpr float SWIPE_PIXELS = 200;

/// Any question about touches starts the recording of where they begin.
void StartRecording() {
    QelTouchInputDevice::Instance();
}

Touch TouchAt(int index) {
    StartRecording();
    return Input::GetTouch(index);
}

Vec2 Travel(int index) {
    // The start is that of touch 0 whatever the index, so for a second finger this is its distance
    // from where the first went down.
    return TouchAt(index).position - Vec2(QelTouchInputDevice::GetTouchStartPosition());
}

} // namespace

bool QelTouchInput::IsTouch() {
    StartRecording();
    return Input::TouchCount() > 0;
}

Vec2 QelTouchInput::GetTouchPosition(int index) {
    return TouchAt(index).position;
}

Vec2 QelTouchInput::GetTouchDelta(int index) {
    return TouchAt(index).deltaPosition;
}

bool QelTouchInput::IsTouchStart(int index) {
    return TouchAt(index).phase == TouchPhase::Began;
}

bool QelTouchInput::IsTouchMoved(int index) {
    return TouchAt(index).phase == TouchPhase::Moved;
}

bool QelTouchInput::IsTouchEnded(int index) {
    return TouchAt(index).phase == TouchPhase::Ended;
}

bool QelTouchInput::IsTouchVerticallyMoved(int index) {
    return std::abs(Travel(index).y) > MOVED_PIXELS;
}

bool QelTouchInput::IsTouchHorizontallyMoved(int index) {
    return std::abs(Travel(index).x) > MOVED_PIXELS;
}

bool QelTouchInput::IsTouchHorizontallySwipedToRight(int index) {
    // Travel to the left has a negative x: from 500 to 250 it is -250, negated 250, which is over
    // 200. Exactly 200 is not enough.
    return -Travel(index).x > SWIPE_PIXELS;
}

Vec3 QelTouchInputDevice::GetTouchStartPosition() {
    return HasInstance() ? Instance()->touchStartPosition : Vec3(0);
}

void QelTouchInputDevice::OnFrame() {
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        touchStartPosition = Vec3(Input::GetTouch(0).position, 0);
}

} // namespace zorbel
