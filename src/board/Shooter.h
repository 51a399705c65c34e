#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class BubbleBoard;

/// The parent of a circular board. Turns it a step after each shot, and lets fall what that carries out of the field.
class Shooter : public Component {
public:
    /// The degrees of one turn.
    float rotationUnit = 30;
    MaybeRef<SceneObject> axisPoint;
    /// The margins inside the side walls and above the bottom.
    float WALL_OFFSET = 0.1f, BOTTOM_PADDING = 2.8f;
    FIELDS(rotationUnit, axisPoint, WALL_OFFSET, BOTTOM_PADDING)

    /// A turn is under way.
    bool rotationTriggered = false;

    void OnLeftShoot(Action onComplete);
    void OnRightShoot(Action onComplete);
    void CheckBubbleBounds();

private:
    void OnFrame() override;
    /// 1 is clockwise.
    void Rotate(float direction, Action onComplete);
    Ref<BubbleBoard> bubbleBoard();

    Quat newRotation = NoRotation();
    Action rotateComplete;
    Ref<BubbleBoard> _BubbleBoard;
};

} // namespace zorbel
