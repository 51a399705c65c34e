#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Lets a template wire the pointer events of its object's collider.
class PointerEventListener : public Component {
public:
    ActionList<> onMouseEnter, onMouseExit, onClick, onMouseDown, onMouseUp;
    FIELDS(onMouseEnter, onMouseExit, onClick, onMouseDown, onMouseUp)

private:
    void OnCreate() override;
};

} // namespace zorbel
