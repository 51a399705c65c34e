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
    /// Which side the shot went that the coming turn answers.
    bool leftHit = false, rightHit = false, centerHit = false;
    /// 1 for a turn after a shot to the left, -1 after one to the right.
    float angle = 0;
    /// Seconds since the turn began.
    float t = 0;

    void OnLeftShoot(Action onComplete);
    void OnRightShoot(Action onComplete);
    void CheckBubbleBounds();

private:
    void OnFrame() override;
    /// Sets the orientation that the turn ends in.
    void Rotate();
    void StartTurn(bool toTheLeft, Action onComplete);
    Ref<BubbleBoard> bubbleBoard();

    Quat newRotation = NoRotation();
    Action rotateComplete;
    Ref<BubbleBoard> _BubbleBoard;
};

} // namespace zorbel
