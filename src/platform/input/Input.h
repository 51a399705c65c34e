#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace zorbel {

ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// `Escape` is the device's back key.
ENUM(Key, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, E, T, Q, W)

/// One finger during one frame. Positions are screen pixels from the bottom left.
struct Touch {
    /// Stays the same from `Began` to the end; the lowest number that was free.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    /// The movement since the last frame, and that frame's length in unscaled seconds.
    Vec2 deltaPosition{0, 0};
    float deltaTime = 0;
    /// 2 for the second of two quick taps in one place, and so on.
    int tapCount = 1;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. The mouse is a finger while its left button is down. However short a tap
/// or a key press is, it is seen to begin in one frame and to end in a later one.
class Input {
public:
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// Throws `std::out_of_range` unless `index` is below `TouchCount()`.
    static Touch GetTouch(int index);

    /// Where the first finger is or last was, or where the mouse hovers.
    static Vec2 PointerPosition();
    /// Whether the first finger is down, came down in this frame, or left in this frame.
    static bool PointerHeld();
    static bool PointerDown();
    static bool PointerUp();

    static bool KeyHeld(Key key);
    /// True in the frame of the press, and again at each repeat of a held editing key.
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    /// The UTF-8 text typed since the last frame.
    static const std::string& TypedText();

    /// In g. Always that of a phone held upright.
    static Vec3 Acceleration();

    /// While off, fingers that come down beside the first are ignored.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

/// Where the window, the driver and tests put input. It takes effect from the next frame, in the order given.
/// `pointer` is any number that tells the fingers apart.
class InputFeed {
public:
    static void Press(Vec2 position, long pointer = 0);
    static void Move(Vec2 position, long pointer = 0);
    static void Release(Vec2 position, long pointer = 0);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void Type(std::string_view text);
    /// Cancels every touch and releases every key, as when the window is taken away.
    static void CancelAll();
};

} // namespace zorbel
