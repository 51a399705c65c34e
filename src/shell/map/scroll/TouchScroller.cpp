/*
 * A touch moves `scrollPosition` by its own travel, lifting it turns the last step into a speed,
 * and later frames let that speed run down. The position may be changed from outside between
 * frames. Comparing it with the two remembered positions shows when a step was undone, and that
 * starts a bounce, so the order in which the three are updated matters.
 */
#include "shell/map/scroll/TouchScroller.h"

#include "foundation/QelLog.h"
#include "foundation/input/QelTouchInput.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(TouchScroller);
COMPONENT(DisableTouchScroller);

namespace {

// Compares the squared length, so the limit is a length of 0.00001.
bool IsTiny(Vec2 vector) {
    return Dot(vector, vector) < 1e-10f;
}

/// Makes the map stay under the finger on a screen of any size.
float ScrollUnitsPerPixel() {
    // An orthographic size is half the view's height: 5 on a screen of 1000 pixels gives 100 * 2 *
    // 5 / 1000, or 1 unit a pixel.
    return TouchScroller::UNITS * 2 * Camera::Main()->orthographicSize / static_cast<float>(Screen::Height());
}

} // namespace

void TouchScroller::OnFrame() {
    if (LevelSelectController::Instance()->DisableTouch)
        return;
    if (!Enabled) {
        if (std::exchange(prevEnabled, false))
            QelLog::Info(" Touch Scroller activated : False");
        return;
    }
    if (Input::TouchCount() > 0)
        Follow(Input::GetTouch(0));
    else if (moved && !IsTiny(scrollVelocity))
        Glide();
    // Must come last: on the next frame `FlipSpeed()` needs the position as it was before any push
    // back.
    preFrameScrollPosition = scrollPosition;
}

void TouchScroller::Follow(const Touch& touch) {
    scrollVelocity = Vec2(0);
    if (touch.phase == TouchPhase::Moved && IsTouchInsideList(touch.position.x, touch.position.y)) {
        moved = true;
        preScrollPosition = scrollPosition;
        scrollPosition -= touch.deltaPosition * ScrollUnitsPerPixel();
        prevTime = Time::Real();
        if (QelTouchInput::IsTouchVerticallyMoved())
            IsMoving = true;
    } else if (touch.phase == TouchPhase::Ended && moved) {
        Release();
    } else {
        // A finger that rests before it lifts, or leaves the area, comes through here, so no glide
        // follows.
        moved = false;
    }
    if (touch.IsOver())
        IsMoving = false;
}

void TouchScroller::Release() {
    if (FlipSpeed()) {
        QelLog::Dbg("Flipping X while ending: {}", Time::UnscaledDelta());
        // Points away from the overshoot: a position pushed from 104 back to 100 gives a step of
        // -4, hence a negative speed.
        scrollVelocity = LimitFlip((scrollPosition - preFrameScrollPosition) * scrollSpeedFactor * flipSpeedRatio /
                                   std::max(minDeltaTime, Time::UnscaledDelta()));
    } else {
        scrollVelocity = (scrollPosition - preScrollPosition) * scrollSpeedFactor /
                         std::max(minDeltaTime, static_cast<float>(Time::Real() - prevTime));
    }
    timeTouchPhaseEnded = Time::Real();
}

void TouchScroller::Glide() {
    const float spent = static_cast<float>(Time::Real() - timeTouchPhaseEnded) / inertiaDuration;
    // The shrinking factor is applied again on each frame, so the speed falls faster than in a
    // straight line. Real time also runs on while scrolling is off.
    scrollVelocity *= 1 - Clamp01(spent);
    if (FlipSpeed())
        scrollVelocity = LimitFlip(scrollVelocity * -flipSpeedRatio);
    // Only now, since `FlipSpeed()` above reads the old value.
    preScrollPosition = scrollPosition;
    scrollPosition += scrollVelocity * Time::UnscaledDelta();
    if (spent >= 1) {
        moved = false;
        scrollVelocity = Vec2(0);
    }
}

bool TouchScroller::FlipSpeed() const {
    // A step from 100 to 104 that was put back to 100 counts; one put back only to 102 does not,
    // until the next step is undone in full.
    return EnableFlip && IsTiny(scrollPosition - preScrollPosition) &&
           !IsTiny(preScrollPosition - preFrameScrollPosition);
}

Vec2 TouchScroller::LimitFlip(Vec2 velocity) const {
    return glm::clamp(velocity, -maxFlipVelocity, maxFlipVelocity);
}

bool TouchScroller::IsTouchInsideList(float x, float y) const {
    const Vec2 screen = Screen::Size();
    const Rect area{pivot.x * screen.x, pivot.y * screen.y, width * screen.x, height * screen.y};
    // Touches measure y from the bottom and the area from the top: 900 on a screen of 1000 becomes
    // 100.
    return area.Contains(Vec2(x, screen.y - y));
}

} // namespace zorbel
