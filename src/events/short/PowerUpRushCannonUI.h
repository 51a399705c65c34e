#pragma once

#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

namespace zorbel {

/// Marks the rushed boost at the cannon during a level of a power-up rush: a glow on the loaded or the waiting bubble
/// when it is that boost, and a burst at the cannon when it is thrown. It stands only while a rush is live.
class PowerUpRushCannonUI : public Component, public IGameplayAnim {
public:
    Ref<SceneObject> cannonwPfx, bubblePfx, waitingBubblePfx;
    bool canShowPfx = false;
    FIELDS(cannonwPfx, bubblePfx, waitingBubblePfx, canShowPfx)

    /// The bubble just loaded into the cannon, or waiting beside it; -1 clears the mark.
    void CheckPfxForLoadedBubble(int bubbleId);
    void CheckPfxForWaitingBubble(int bubbleId);
    void Throw() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Stands exactly while a rush is live, and answers whether it does.
    bool FollowRush();
    bool IsRushedBubble(int bubbleId) const;
};

} // namespace zorbel
