#pragma once

#include "platform/scene/ActionList.h"
#include "platform/ui/Selectable.h"

namespace zorbel {

/// A control that raises `onClick` when it is tapped.
class Button : public Selectable, public PointerClickHandler {
public:
    ActionList<> onClick;
    FIELDS(onClick)

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace zorbel
