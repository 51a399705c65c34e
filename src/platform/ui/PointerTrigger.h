#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace zorbel {

/// Turns the pointer events of its object into action lists. It takes drags only while one of the drag lists is in use.
class PointerTrigger : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public DragHandler,
                       public DropHandler {
public:
    ActionList<> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop;
    FIELDS(onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop)

    /// The event that is being raised, or was last.
    const PointerEvent& LastEvent() const { return lastEvent; }

    void OnPointerDown(const PointerEvent& event) override { Raise(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(onClick, event); }
    void OnPointerEnter(const PointerEvent& event) override { Raise(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(onExit, event); }
    bool TakesDrags() const override;
    void OnBeginDrag(const PointerEvent& event) override { Raise(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(onEndDrag, event); }
    void OnDrop(const PointerEvent& event) override { Raise(onDrop, event); }

private:
    void Raise(ActionList<>& actions, const PointerEvent& event);

    PointerEvent lastEvent;
};

} // namespace zorbel
