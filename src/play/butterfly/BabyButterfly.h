#pragma once

#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"
#include "play/butterfly/AstarPathFinding.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Bubble;
class MotherButterfly;
class Skeleton;

/// The butterfly that must be led to the top row. After each shot it climbs as high as the holes in the board allow, or
/// backs away from a bubble that has stuck on it. The player cannot shoot while it moves.
class BabyButterfly : public Component, public IGameplayAnim {
public:
    /// Seconds for each cell.
    float nodeMoveDuration = 0.2f;
    Ref<Skeleton> skeleton;
    FIELDS(nodeMoveDuration, skeleton)

    std::optional<AstarPathFinding> astar;
    bool IsMoving = false;
    /// Where it is, and where its present or last move ends, as (column, rows from the top).
    Vec2i CurrentNode{0, 0}, TargetNode{-1, -1};

    /// Until its first move has ended, `CurrentNode` says nothing.
    bool HasEntered() const { return hasEntered; }
    /// `rows` is one more than the layout has.
    void Initialize(int rows, const std::vector<Ref<Bubble>>& bubbles);
    /// `positionY` is the board's row: 0 at the top, negative below.
    void UpdateNodeStatus(int x, int positionY, bool blocked);
    /// Out of the cocoon, to below the middle of the board.
    void MoveToFirstNode();
    /// Calls back at the end of the move, and never if there is none to make.
    void UpdatePosition(Action callback, float delay);
    void MoveToNode(Vec2i goal, const AstarPathFinding::Path& path, float secondsPerCell, float delay);
    void MoveToQueenBee(Ref<MotherButterfly> mother);
    void PlayAnimation(const std::string& name, bool loop = true, float speed = 1);

    void Normal() override;
    void Lose() override;
    void GameOver() override { Lose(); }
    void Continue() override { Normal(); }
    void Win() override;

private:
    void BuildGrid(int rows, const std::vector<Ref<Bubble>>& bubbles);
    static bool IsInWall(int x, int y);
    AstarPathFinding::Path PathTo(int x, int y);
    AstarPathFinding::Path SearchUpward();
    AstarPathFinding::Path SearchDownward();
    Routine Move(std::vector<Vec2i> cells, float secondsPerCell, float delay);

    Action onMoveComplete;
    bool hasEntered = false;
};

} // namespace zorbel
