#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Guarded.h"
#include "platform/ui/Pointer.h"

/// Which object a pointer event goes to.
namespace zorbel::PointerRouting {

template <class Handler>
Handler* AsHandler(Component* component) {
    auto* handler = component && component->IsActiveAndEnabled()
                        ? static_cast<Handler*>(SceneObject::CastTo<Handler>(component))
                        : nullptr;
    if constexpr (std::is_same_v<Handler, DragHandler>)
        return handler && handler->TakesDrags() ? handler : nullptr;
    return handler;
}

/// The nearest object, from `start` upward, with one of these handlers.
template <class... Handlers>
SceneObject* Receiver(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->Parent().Get())
        for (Component* component : object->ComponentsView())
            if ((AsHandler<Handlers>(component) || ...))
                return object;
    return nullptr;
}

inline SceneObject* PressReceiver(SceneObject* start) {
    return Receiver<PointerDownHandler, PointerClickHandler, PointerUpHandler>(start);
}

/// Calls every such handler of the object, which may be gone.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    for (const Ref<Component>& component : object->GetComponents<Component>())
        if (Handler* handler = AsHandler<Handler>(component.Get()))
            Guarded(component.Get(), [&] { (handler->*method)(event); });
}

} // namespace zorbel::PointerRouting
