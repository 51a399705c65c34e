#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The chest that catches the bubbles left over from a first-try win.
// TODO(rewards): the chest, its count and its template. Until then it is never busy.
class BubbleChestUI : public Component {
public:
    bool bubbleChestRunning = false;
    /// Where the bubbles that it catches fly to.
    Ref<SceneObject> finalPos;
    FIELDS(finalPos)

    void Show() {}
    void AddBubbles(int /*count*/) {}
    void AddingBubbleDone(int /*finalCount*/) {}
    void FillBubbleChest() {}
    /// Opens a full chest on the map.
    void GiveReward() {}
};

} // namespace zorbel
