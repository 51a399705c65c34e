/*
 * Turns the touches of each frame into calls of pointer handlers. Dispatch runs in the Pointers
 * phase and hands each touch to Follow, which keeps one Finger per finger id from press to
 * release. A Finger picks its press, click and drag receivers when it goes down and then sends
 * hover, drag, drop and click events from them. Handlers run in the middle of this and may switch
 * the events off, so state is updated or moved aside before some of the calls.
 */
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/ui/PointerRouting.h"
#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <map>

namespace zorbel {
namespace {

using PointerRouting::Receiver;
using PointerRouting::Send;

constexpr float DRAG_SHARE_OF_WIDTH = 0.02f;

/// One finger, from its press to its release.
class Finger {
public:
    const PointerEvent& Event() const { return event; }

    void Press(const Touch& touch) {
        event = {.pointerId = touch.fingerId,
                 .position = touch.position,
                 .pressPosition = touch.position,
                 .clickCount = touch.tapCount};
        // Hovering comes first, so enter events precede the press. The receivers chosen below stay
        // with the finger wherever it moves.
        Hover(UiEvents::TopObjectAt(touch.position));

        SceneObject* target = event.hovered.Get();
        clicked = Receiver<PointerClickHandler>(target);
        event.pressed = PointerRouting::PressReceiver(target);
        event.dragged = Receiver<DragHandler>(target);
        Send(event.pressed, &PointerDownHandler::OnPointerDown, event);
        Send(event.dragged, &DragHandler::OnPotentialDrag, event);
    }

    void Move(Vec2 position) {
        event.delta = position - event.position;
        event.position = position;
        Hover(UiEvents::TopObjectAt(position));
        // The hover was updated even for a resting finger, as objects may move beneath it, but
        // drag events need movement.
        if (event.delta == Vec2(0) || !event.dragged)
            return;
        // Measures the whole way from the press, so a slow finger also starts a drag once its
        // small steps add up.
        if (!event.dragging && Distance(position, event.pressPosition) >= UiEvents::DragThreshold())
            BeginDrag();
        if (event.dragging)
            Send(event.dragged, &DragHandler::OnDrag, event);
    }

    void Release() {
        // A click needs the release to lead to the same click receiver as the press. This is
        // settled before OnPointerUp, whose handler might change what is hovered.
        const bool isClick = clicked && clicked.Get() == Receiver<PointerClickHandler>(event.hovered.Get());
        Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
        if (isClick)
            Send(clicked, &PointerClickHandler::OnPointerClick, event);
        else if (event.dragging)
            Send(Receiver<DropHandler>(event.hovered.Get()), &DropHandler::OnDrop, event);
        Leave();
    }

    void Cancel() {
        Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
        Leave();
    }

private:
    void BeginDrag() {
        // Handlers tell the drag's direction from its first movement, and a single frame's is too jittery for that.
        PointerEvent begin = event;
        begin.delta = event.position - event.pressPosition;
        Send(event.dragged, &DragHandler::OnBeginDrag, begin);
        event.dragging = true;
        // When another object takes the drag, such as a scroll view around a button, the pressed
        // one gets its release now and loses the click. When both are the same, a click can still
        // follow the drag.
        if (event.pressed == event.dragged)
            return;
        Send(event.pressed, &PointerUpHandler::OnPointerUp, event);
        event.pressed = clicked = nullptr;
    }

    void Leave() {
        if (event.dragging)
            Send(event.dragged, &DragHandler::OnEndDrag, event);
        Hover(nullptr);
    }

    void Hover(SceneObject* target) {
        event.hovered = target;
        std::vector<Ref<SceneObject>> path;
        for (Ref<SceneObject> object = target; object; object = object->Parent())
            path.push_back(object);

        // `entered` is replaced before any handler runs. Objects on both paths get no event:
        // moving from one child to its sibling leaves the parent entered.
        const std::vector<Ref<SceneObject>> before = std::exchange(entered, path);
        for (const auto& object : before)
            if (std::ranges::count(path, object) == 0)
                Send(object, &PointerExitHandler::OnPointerExit, event);
        for (const auto& object : path)
            if (std::ranges::count(before, object) == 0)
                Send(object, &PointerEnterHandler::OnPointerEnter, event);
    }

    PointerEvent event;
    Ref<SceneObject> clicked;
    std::vector<Ref<SceneObject>> entered;
};

bool eventsEnabled = true;
std::optional<float> dragThreshold;
std::map<int, Finger> fingers;
PointerEvent lastOfFirstFinger;

void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        return fingers[touch.fingerId].Press(touch);
    // A touch that began while events were off has no entry and is ignored until that finger
    // presses again.
    const auto found = fingers.find(touch.fingerId);
    if (found == fingers.end())
        return;

    Finger& finger = found->second;
    if (touch.phase == TouchPhase::Canceled)
        finger.Cancel();
    else
        finger.Move(touch.position);
    // Saved before Release, which clears the hovered object, so LastPointerEvent can still tell
    // what was under the finger.
    if (touch.fingerId == 0)
        lastOfFirstFinger = finger.Event();
    if (touch.phase == TouchPhase::Ended)
        finger.Release();
    if (touch.IsOver())
        fingers.erase(found);
}

void Dispatch() {
    for (const Touch& touch : Input::Touches())
        if (eventsEnabled)
            Follow(touch);
    // The map is emptied before the handlers run, and each press under way gets its release and
    // exit events but no click.
    if (!eventsEnabled)
        for (auto& [id, finger] : std::exchange(fingers, {}))
            finger.Cancel();
}

const FrameHook pointerHook(Phase::Pointers, &Dispatch);

} // namespace

PointerEvent UiEvents::LastPointerEvent() {
    const auto first = fingers.find(0);
    return first != fingers.end() ? first->second.Event() : lastOfFirstFinger;
}

Ref<SceneObject> UiEvents::FocusedObject() {
    return LastPointerEvent().hovered;
}

bool UiEvents::Enabled() {
    return eventsEnabled;
}

void UiEvents::SetEnabled(bool enabled) {
    eventsEnabled = enabled;
}

float UiEvents::DragThreshold() {
    // Until a threshold is set it follows the screen: 1000 pixels of width give 20.
    return dragThreshold.value_or(DRAG_SHARE_OF_WIDTH * Screen::Size().x);
}

void UiEvents::SetDragThreshold(float pixels) {
    dragThreshold = pixels;
}

} // namespace zorbel
