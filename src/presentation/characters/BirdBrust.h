#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Takes the event that ends a burst of birds. The burst loops by itself, so there is nothing to do.
class BirdBrust : public Component {
public:
    void StartAgain() {}
    ACTIONS(StartAgain)
};

} // namespace zorbel
