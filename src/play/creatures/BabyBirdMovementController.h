#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

#include <optional>

namespace zorbel {

class Skeleton;

ENUM(RescueBirdStates, None, Idle, Move, Happy, Sad);

/// Has the parent of a skeleton stroll between random points of a box in the world.
class BabyBirdMovementController : public Component {
public:
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    /// Units a second.
    float speed = 0.5f;
    FIELDS(minX, maxX, minY, maxY, speed)

    RescueBirdStates currentState = RescueBirdStates::None;

    void Initialize();
    void StopMovement();
    /// Once the level has ended it neither rests nor moves.
    void ChangeState(RescueBirdStates state);
    ACTIONS(Initialize, StopMovement)

private:
    void OnStart() override;
    void OnFrame() override;

    void Move();
    void ChooseLater();

    Ref<Skeleton> skeleton;
    float idleDuration = 0;
    float tempCounter = 0;
    /// The tween of the running move.
    std::optional<int> ltDescr;
};

} // namespace zorbel
