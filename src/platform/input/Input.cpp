/*
 * Queues raw events from InputFeed and, in the Input phase of each frame, turns them into the
 * state that Input's getters read. BeginFrame first drops what lasted for one frame only, then
 * applies events from the front until one refuses; that one and all behind it stay queued, so
 * their order holds. Both classes work on one InputState without a lock, so feeding and reading
 * belong on the thread that runs the frames.
 */
#include "platform/input/Input.h"

#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace zorbel {
namespace {

constexpr double MULTI_TAP_SECONDS = 0.4;
constexpr float MULTI_TAP_INCHES = 0.2f;

struct InputEvent {
    enum class Kind { Press, Move, Release, PressKey, ReleaseKey, Type, CancelAll } kind;
    Vec2 position{0, 0};
    long pointer = 0;
    Key key = Key::Escape;
    std::string text;
};

/// Turns the queue of events into one frame's state. An event that would hide an earlier one of the same frame waits
/// for the next, along with all behind it; the functions that apply events then answer false.
class InputState {
public:
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointerPosition{0, 0};
    std::set<Key> heldKeys, pressedKeys, releasedKeys;
    std::string typed;
    bool multiTouch = true;

    void BeginFrame() {
        ForgetLastFrame();
        // An event leaves the queue only once applied. Answering true without changing anything is
        // how the functions below discard one.
        while (!queue.empty() && Apply(queue.front()))
            queue.pop_front();
        // Without a touch, the position stays where the last finger or the hovering mouse left it.
        if (!touches.empty())
            pointerPosition = touches.front().position;
    }

private:
    void ForgetLastFrame() {
        // Goes backwards so that erasing does not shift the entries still to be visited. `touches`
        // and `pointers` match index by index and must be erased together.
        for (std::size_t i = touches.size(); i-- > 0;) {
            if (touches[i].IsOver()) {
                touches.erase(touches.begin() + i);
                pointers.erase(pointers.begin() + i);
            } else {
                touches[i].phase = TouchPhase::Stationary;
                touches[i].deltaPosition = {0, 0};
            }
        }
        pressedKeys.clear();
        releasedKeys.clear();
        typed.clear();
    }

    bool Apply(const InputEvent& event) {
        using enum InputEvent::Kind;
        switch (event.kind) {
        case Press: return BeginTouch(event);
        case Move:
        case Release: return ContinueTouch(event);
        case PressKey:
        case ReleaseKey: return ChangeKey(event.key, event.kind == PressKey);
        // Text waits while a key press is showing, and ChangeKey holds a press back while text is
        // showing, so their order is not lost: "a", Backspace, "b" queued together take three
        // frames.
        case Type:
            if (pressedKeys.empty())
                typed += event.text;
            return pressedKeys.empty();
        case CancelAll: return Cancel();
        }
        return true;
    }

    Touch* TouchOf(long pointer) {
        const auto found = std::ranges::find(pointers, pointer);
        return found != pointers.end() ? &touches[found - pointers.begin()] : nullptr;
    }

    bool BeginTouch(const InputEvent& event) {
        // A second press of a pointer that is still down is discarded. If its touch ended in this
        // frame, the press waits until that touch has been removed.
        if (const Touch* touch = TouchOf(event.pointer))
            return !touch->IsOver();
        // The same holds for any other finger while multi-touch is off: discarded while the first
        // is down, kept for the next frame if the first has just ended.
        if (!multiTouch && !touches.empty())
            return !touches.front().IsOver();
        // With fingers 0 and 2 down, the new one becomes 1.
        int fingerId = 0;
        while (std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end())
            ++fingerId;
        touches.push_back({fingerId, TouchPhase::Began, event.position, {0, 0}, Time::STEP, CountTap(event.position)});
        pointers.push_back(event.pointer);
        return true;
    }

    // Each press is compared with the one before it, not with the first of the series. Presses in
    // one place at 1.0, 1.3 and 1.6 seconds count 1, 2 and 3; one at 2.1 starts again at 1. The
    // time is that of the frame which applies the press, not of its queueing.
    int CountTap(Vec2 position) {
        const bool again = Time::Real() - lastTap.time <= MULTI_TAP_SECONDS &&
                           Distance(position, lastTap.position) <= MULTI_TAP_INCHES * Screen::Dpi();
        lastTap = {Time::Real(), position, again ? lastTap.count + 1 : 1};
        return lastTap.count;
    }

    // A press, a move to another place and a release queued together take three frames: Began,
    // Moved, Ended.
    bool ContinueTouch(const InputEvent& event) {
        Touch* touch = TouchOf(event.pointer);
        // A hovering mouse or an ignored finger has no live touch and moves only the pointer;
        // BeginFrame overrides even that while a touch exists.
        if (!touch || touch->IsOver()) {
            pointerPosition = event.position;
            return true;
        }
        const bool ends = event.kind == InputEvent::Kind::Release;
        // Whoever follows a drag only while it moves must see its last stretch too.
        if (touch->phase == TouchPhase::Began || (ends && touch->phase == TouchPhase::Moved))
            return false;
        if (event.position != touch->position)
            touch->phase = TouchPhase::Moved;
        // Comes after the check for movement, so that a release in a new place reads as Ended and
        // still carries its last stretch in `deltaPosition`.
        if (ends)
            touch->phase = TouchPhase::Ended;
        // Several moves within one frame add up to a single delta.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        return true;
    }

    // A key changes once a frame at most, so a quick press and release show in two frames.
    // Pressing a key that is already held reports it as pressed again, which is how repeats come
    // through.
    bool ChangeKey(Key key, bool down) {
        if (pressedKeys.contains(key) || releasedKeys.contains(key) || (down && !typed.empty()))
            return false;
        if (down) {
            heldKeys.insert(key);
            pressedKeys.insert(key);
        } else if (heldKeys.erase(key)) {
            // Reached only if the key was held, so a release that arrives after CancelAll is not
            // reported twice.
            releasedKeys.insert(key);
        }
        return true;
    }

    bool Cancel() {
        // Waits a frame if a key press or touch has just begun, so that its beginning is seen
        // before its end.
        if (!pressedKeys.empty() || std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end())
            return false;
        for (Touch& touch : touches)
            if (!touch.IsOver())
                touch.phase = TouchPhase::Canceled;
        releasedKeys.insert(heldKeys.begin(), heldKeys.end());
        heldKeys.clear();
        return true;
    }

    std::vector<long> pointers; // Of each touch.
    struct {
        double time = 0;
        Vec2 position{0, 0};
        int count = 0;
    } lastTap;
};

InputState state;
// Must stand below `state`, since objects of one file are constructed in the order of their
// definition.
const FrameHook hook(Phase::Input, [] { state.BeginFrame(); });

} // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}
int Input::TouchCount() {
    return static_cast<int>(state.touches.size());
}
Touch Input::GetTouch(int index) {
    return state.touches.at(index);
}
Vec2 Input::PointerPosition() {
    return state.pointerPosition;
}
bool Input::PointerHeld() {
    return TouchCount() > 0 && !GetTouch(0).IsOver();
}
bool Input::PointerDown() {
    return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}
// Also true when the touch was canceled.
bool Input::PointerUp() {
    return TouchCount() > 0 && GetTouch(0).IsOver();
}
bool Input::KeyHeld(Key key) {
    return state.heldKeys.contains(key);
}
bool Input::KeyDown(Key key) {
    return state.pressedKeys.contains(key);
}
bool Input::KeyUp(Key key) {
    return state.releasedKeys.contains(key);
}
const std::string& Input::TypedText() {
    return state.typed;
}
Vec3 Input::Acceleration() {
    return {0, -1, 0};
}
bool Input::MultiTouchEnabled() {
    return state.multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    state.multiTouch = enabled;
}

void InputFeed::Press(Vec2 position, long pointer) {
    state.queue.push_back({InputEvent::Kind::Press, position, pointer});
}
void InputFeed::Move(Vec2 position, long pointer) {
    state.queue.push_back({InputEvent::Kind::Move, position, pointer});
}
void InputFeed::Release(Vec2 position, long pointer) {
    state.queue.push_back({InputEvent::Kind::Release, position, pointer});
}
void InputFeed::PressKey(Key key) {
    state.queue.push_back({.kind = InputEvent::Kind::PressKey, .key = key});
}
void InputFeed::ReleaseKey(Key key) {
    state.queue.push_back({.kind = InputEvent::Kind::ReleaseKey, .key = key});
}
void InputFeed::Type(std::string_view text) {
    state.queue.push_back({.kind = InputEvent::Kind::Type, .text = std::string(text)});
}
void InputFeed::CancelAll() {
    state.queue.push_back({InputEvent::Kind::CancelAll});
}

} // namespace zorbel
