#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Marks a rushed boost in the cannon. An id of -1 clears the mark.
// TODO(events): the effects.
class PowerUpRushCannonUI : public Component {
public:
    void CheckPfxForLoadedBubble(int /*bubbleId*/) {}
    void CheckPfxForWaitingBubble(int /*bubbleId*/) {}
};

} // namespace zorbel
