/*
 * Raises the matching list for each pointer event of the object's colliders. All colliders found
 * at creation feed the same five lists, so a listener cannot tell which of them was touched.
 */
#include "presentation/animation/PointerEventListener.h"

#include "platform/physics/Collider.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(PointerEventListener);

void PointerEventListener::OnCreate() {
    for (const auto& collider : Owner().GetComponents<Collider>()) {
        collider->pointerEntered.Add(this, [this] { onMouseEnter.Raise(); });
        collider->pointerExited.Add(this, [this] { onMouseExit.Raise(); });
        collider->pointerDown.Add(this, [this] { onMouseDown.Raise(); });
        collider->pointerUp.Add(this, [this] { onMouseUp.Raise(); });
        collider->clicked.Add(this, [this] { onClick.Raise(); });
    }
}

} // namespace zorbel
