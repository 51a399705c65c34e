#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace zorbel {

class Canvas;
class Image;
class MovingQueue;
class QelText;

/// One rival on the map: its avatar in a frame of its place, a header with the place, and a counter of the rivals
/// hidden under it. It hops from level button to level button.
class MR_MapIcon : public Component {
public:
    static constexpr float HOP_SECONDS = 0.3f, HOP_HEIGHT = 1, HOP_RETRY_SECONDS = 0.1f;
    /// In front of the level buttons, and behind them.
    static constexpr int ORDER_ON_TOP = 8, ORDER_BEHIND = -1;

    Ref<Image> DisplayImage, iconFrame, headerImage;
    Ref<SceneObject> counterBg;
    Ref<QelText> countTxt, rankText;
    /// The icon's own canvas, whose order puts it in front of the buttons or behind them.
    Ref<Canvas> ownCanvas;
    FIELDS(DisplayImage, iconFrame, headerImage, counterBg, countTxt, rankText, ownCanvas)

    void SetFrame(int avatarId, int place);
    void SetData(int avatarId);
    void UpdateCounter(int count);
    void JumpIconToTarget(int fromLevel, int toLevel, Action onReached = {});
    void MoveIconBehindLvlBtn();
    void MoveIconOnTopOfLvlBtn();

private:
    Routine MoveToTargetLevel(int fromLevel, int toLevel, Action onReached);
    Ref<MovingQueue> Queue();

    MaybeRef<MovingQueue> movingQueue;
};

} // namespace zorbel
