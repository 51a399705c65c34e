/*
 * Turns the board a step after a shot, then drops the bubbles that ended up too near the field's
 * edges. OnLeftShoot and OnRightShoot note the side and the callback, Rotate fixes the final
 * orientation, and OnFrame eases towards it, waiting while the board has startedmovingbubble set.
 * At the end CheckBubbleBounds drops the strays before it runs the callback.
 */
#include "board/Shooter.h"

#include "board/BubbleBoard.h"
#include "board/bubble/Bubble.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(Shooter);

namespace {

/// The share of the remaining turn that a frame covers.
constexpr float TURN_RATE = 0.2f;
/// The dot product from which two orientations count as one.
constexpr float SAME_ROTATION = 0.999999f;
constexpr float TOP_PADDING = 0.5f;

} // namespace

void Shooter::OnLeftShoot(Action onComplete) {
    StartTurn(true, std::move(onComplete));
}

void Shooter::OnRightShoot(Action onComplete) {
    StartTurn(false, std::move(onComplete));
}

void Shooter::StartTurn(bool toTheLeft, Action onComplete) {
    t = 0;
    rotationTriggered = true;
    (toTheLeft ? leftHit : rightHit) = true;
    rotateComplete = std::move(onComplete);
    Rotate();
}

void Shooter::Rotate() {
    if (std::exchange(leftHit, false))
        angle = 1;
    else if (std::exchange(rightHit, false))
        angle = -1;
    // A turn by `angle` steps about the axis into the screen.
    newRotation = Owner().Rotation() * FromEuler({0, 0, -rotationUnit * angle});
}

void Shooter::OnFrame() {
    if (!rotationTriggered)
        return;
    if (const auto board = bubbleBoard(); board && board->startedmovingbubble)
        return;
    t += Time::Delta();
    const Quat rotation = Owner().Rotation();
    // Each frame covers a fifth of what remains, so the turn never arrives exactly. This limit
    // ends it at about 0.16 degrees.
    if (glm::dot(rotation, newRotation) > SAME_ROTATION) {
        rotationTriggered = false;
        CheckBubbleBounds();
    }
    // Blending two quaternions linearly shortens the result, hence the normalizing.
    Owner().SetRotation(glm::normalize(glm::lerp(rotation, newRotation, TURN_RATE)));
}

Ref<BubbleBoard> Shooter::bubbleBoard() {
    if (!_BubbleBoard)
        _BubbleBoard = SceneObject::FindComponent<BubbleBoard>();
    return _BubbleBoard;
}

void Shooter::CheckBubbleBounds() {
    using Field = GameplayController;
    const auto board = bubbleBoard();
    if (!board)
        return;
    // Works on a copy, since getBubbleList returns a reference and dropping a bubble may change
    // that list during the loop.
    for (const auto& bubble : BubbleList(board->getBubbleList())) {
        const Vec3 at = bubble->Owner().Position();
        if (at.y >= Field::TopWall - TOP_PADDING || at.y <= Field::BotWall + BOTTOM_PADDING ||
            at.x >= Field::RightWall - WALL_OFFSET || at.x <= Field::LeftWall + WALL_OFFSET)
            board->DropOutOfBounds(bubble);
    }
    if (rotateComplete)
        rotateComplete();
}

} // namespace zorbel
